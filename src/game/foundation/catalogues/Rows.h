#pragma once

#include <map>

#include "engine/core/Error.h"
#include "engine/core/Fields.h"
#include "engine/ui/Sprite.h"
#include "game/foundation/Types.h"

namespace game {

template <class Row>
using RowsById = std::map<std::string, Row, std::less<>>;
template <class Row>
using RowsByLevel = RowsById<std::map<int, Row>>;

// Null when the index has no such row.
template <class Index, class Key>
const typename Index::mapped_type* FindRow(const Index& index, const Key& key) {
  const auto entry = index.find(key);
  return entry == index.end() ? nullptr : &entry->second;
}

template <class Row>
const Row* FindRow(const RowsByLevel<Row>& index, const std::string& id, int level) {
  const auto* levels = FindRow(index, id);
  return levels ? FindRow(*levels, level) : nullptr;
}

template <class Row>
const Row* FindTopRow(const RowsByLevel<Row>& index, const std::string& id) {
  const auto* levels = FindRow(index, id);
  return levels ? &levels->rbegin()->second : nullptr;
}

// A field that names a sprite, which the table has to give and the game to have.
inline void ReadSpriteName(Fields& fields, std::string_view key, std::string& name) {
  fields.Required(key, name);
  fields.Check(!name.empty() && Sprite::Find(name), fmt::format("{}: there is no sprite \"{}\"", key, name));
}

// Rows are indexed as they are read, so that a duplicate is reported with its table before anything is saved.
template <class Row>
void IndexRows(const Fields& fields, std::string_view name, const std::vector<Row>& rows, RowsById<Row>& index,
               std::string Row::*id) {
  for (const Row& row : rows) {
    if (!index.emplace(row.*id, row).second) fields.Check(false, fmt::format("{}: \"{}\" stands twice", name, row.*id));
  }
}

template <class Row>
void ReadRows(Fields& fields, std::string_view name, std::vector<Row>& rows, RowsById<Row>& index,
              std::string Row::*id) {
  IndexRows(fields.Required(name, rows), name, rows, index, id);
}

template <class Row>
void ReadRows(Fields& fields, std::string_view name, std::vector<Row>& rows, RowsByLevel<Row>& index) {
  fields.Required(name, rows);
  for (const Row& row : rows) {
    if (index[row.id].emplace(row.level, row).second) continue;
    fields.Check(false, fmt::format("{}: level {} of \"{}\" stands twice", name, row.level, row.id));
  }
}

}  // namespace game
