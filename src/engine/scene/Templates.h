#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/core/Document.h"

namespace engine {

// Reads templates and scenes, and resolves the models, templates, styles and parameters that they take in to one plain
// tree each, which it keeps. The format is described in docs/templates.md.
class Templates {
 public:
  Templates() = default;
  Templates(const Templates&) = delete;
  Templates& operator=(const Templates&) = delete;

  static bool Exists(const std::string& path);
  const Document& Get(const std::string& path);
  const Document& Scene(const std::string& name);
  std::vector<std::string> PreloadOf(const std::string& scene);
  // The files of the templates that a scene's own nodes take in, as "Templates/Main/Shots.json, …", for errors.
  std::string TemplatesOfScene(const std::string& scene);
  Document Resolve(const Document& node);

  // Gives the node that `"model": path` stands for. Set by whoever can read models.
  std::function<Document(const std::string& path)> readModel;
  // Reads, for a template that a scene preloads, what its copies will need beyond their tree. Set by whoever can.
  std::function<void(const Document& resolved)> preloaded;

 private:
  class Resolver;
  struct Trace;

  const Document& Source(const std::string& file);
  const Document& Resolved(const std::string& file);
  const std::map<std::string, Value, std::less<>>& Styles();

  std::map<std::string, Document> sources;
  std::map<std::string, Document> resolved;
  std::optional<std::map<std::string, Value, std::less<>>> styles;        // and constants, which keep their "$"
  std::shared_ptr<Templates*> self = std::make_shared<Templates*>(this);  // for the documents that outlive it
};

// A field that names a template, as "UI/FailPanel". A name that has none is the field's error, so that the file which
// gave it is named, and not the code that would make it.
class TemplateName : public std::string {
 public:
  using std::string::string;
};

void Read(const Value& value, TemplateName& out);

}  // namespace engine
