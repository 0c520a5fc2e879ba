/*
 * Composes one picture per pack in the store's table and writes it as a sprite. WritePacks reads
 * that table once and shares its rows among parallel workers; PackPicture turns a row's columns
 * into models paired with view angles, through Guns, Prop and Money, and picks one of three
 * layouts. DrawSpread then paints each group as a row of cutouts, so a group drawn later covers an
 * earlier one.
 */
#include "engine/core/Document.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "objects/Gun.h"
#include "objects/Objects.h"
#include "objects/Pictures.h"
#include "objects/Treasure.h"

// A pack's picture is laid out from its row in the store's table: what it is bought for behind, the extras in front.
namespace forge {
namespace {

constexpr Size kPackSize{300, 220};
constexpr int kPropsThatLead = 6;  // with fewer, a pack is about its money
constexpr int kGoldPerGrade = 1100, kDiamondsPerGrade = 28;

struct Item {
  Node model;
  Vec3 angles;
};
using Items = std::vector<Item>;

Document Table(const std::string& name) {
  return Document::Parse(ReadFile(Path(VARNHOLT_TABLES) / (name + ".json")), name);
}

std::string Cell(const Value& rows, const std::string& key, const std::string& id, const std::string& column) {
  for (const Value& row : rows.Items()) {
    if (row.At(key).Text() == id) return row.At(column).Text();
  }
  rows.Reject("there is no row " + id);
}

// The entries of a list such as ["3001:10"], each split at its colon.
std::vector<std::vector<std::string>> Entries(const Value& pack, const std::string& column) {
  std::vector<std::vector<std::string>> entries;
  if (const auto list = pack.Find(column)) {
    for (const Value& entry : list->Items()) entries.push_back(Split(entry.Text(), ':'));
  }
  return entries;
}

Item GunIn(const std::string& skinName) {
  for (const GunSkin& skin : GunSkins()) {
    if (skin.Name() == skinName) return {Weapon(skin), {8, -78, -10}};
  }
  Fail("no skin is called {}", skinName);
}

// A weapon entry is looked up by its first field and takes the gun's standard skin. A skin entry
// is looked up by its second field, so it must hold a colon; at() throws otherwise.
Items Guns(const Value& pack) {
  const Document arsenal = Table("Arsenal"), skins = Table("Skin");
  Items guns;
  for (const auto& entry : Entries(pack, "weaponID"))
    guns.push_back(GunIn(Cell(arsenal.Root().At("arsenalInfos"), "id", entry.at(0), "resName") + "_standard"));
  for (const auto& entry : Entries(pack, "skinID"))
    guns.push_back(GunIn(Cell(skins.Root().At("SkinInfos"), "ID", entry.at(1), "ResName")));
  return guns;
}

Item Prop(const std::string& id) {
  // Built once, on first use, and then shared by the parallel workers; the language makes the
  // others wait while one builds it.
  static const std::vector<Node> props = HandProps();
  for (const Node& prop : props) {
    if (prop.name != "prop_" + id) continue;
    const Vec3 extent = Merged(prop).Measure().Extent();
    // The view follows the prop's proportions, tested from long to tall to wide. The ammunition
    // box, over 300 millimetres wide and about 140 deep, passes the last test and takes -24.
    if (extent.z > 3 * extent.y) return {prop, {10, -52, -48}};
    if (extent.y > 3 * extent.x) return {prop, {30, 0, 36}};
    return {prop, {18, extent.x > 2 * extent.z ? -24 : -112, 6}};
  }
  Fail("prop {} cannot be pictured in a pack", id);
}

// Integer division sets the grade: 2500 gold is 2500 / 1100 + 1 = 3, and from 4400 up it stays at
// 5. A missing column counts as 0 and adds nothing.
Items Money(const Value& pack) {
  const auto amount = [&](const char* column) { return pack.Find(column) ? pack.At(column).Int() : 0; };
  Items money;
  if (amount("gold") > 0)
    money.push_back({GoldOffer(std::clamp(amount("gold") / kGoldPerGrade + 1, 1, 5)), kOfferAngles});
  if (amount("diamond") > 0)
    money.push_back({DiamondOffer(std::clamp(amount("diamond") / kDiamondsPerGrade + 1, 1, 5)), kOfferAngles});
  if (amount("key") > 0) money.push_back({Key(), {10, 20, 25}});
  return money;
}

// The first item lies on top.
void DrawSpread(Image& picture, const Items& items, Vec2 middle, Vec2 step, Size each) {
  // Items are centred about middle: two guns with a step of {16, 38} round {150, 86} get centres
  // {142, 67} and {158, 105}. An empty list draws nothing, because the size is made an int before
  // 1 is taken off.
  for (int i = int(items.size()) - 1; i >= 0; --i) {
    const Vec2 corner = middle + step * (float(i) - float(items.size() - 1) / 2) - Vec2(each) / 2.0F;
    picture.Draw(Cutout(items[i].model, each, items[i].angles), Size(corner * float(kDensity)));
  }
}

Image PackPicture(const Value& pack) {
  Items props, money = Money(pack);
  int propCount = 0;
  for (const auto& entry : Entries(pack, "propID")) {
    props.push_back(Prop(entry.at(0)));
    // Counts pieces, not entries: 3001:10 adds one model but 10 to the count, enough for the props
    // to lead.
    propCount += ToInt(entry.at(1));
  }
  Image picture(kPackSize * kDensity);
  if (const Items guns = Guns(pack); !guns.empty()) {
    DrawSpread(picture, guns, {150, 86}, {16, 38}, guns.size() == 1 ? Size(296, 160) : Size(264, 94));
    props.insert(props.end(), money.begin(), money.end());
    DrawSpread(picture, props, {160, 180}, {64, 0}, {78, 78});
  } else if (propCount >= kPropsThatLead) {
    DrawSpread(picture, props, {150, 84}, {84, 0}, {126, 150});
    DrawSpread(picture, money, {150, 174}, {84, 0}, {106, 88});
  } else {
    DrawSpread(picture, money, {150, 100}, {70, 0}, {230, 196});
    DrawSpread(picture, props, {150, 168}, {196, 0}, {96, 96});
  }
  return picture;
}

}  // namespace

void WritePacks(const Path& folder) {
  const Document store = Table("Store");
  const std::vector<Value> packs = store.Root().At("storeInfoPacks").Items();
  ParallelFor(int(packs.size()),
              [&](int i) { WriteSprite(folder, "pack_" + packs[i].At("id").Text(), PackPicture(packs[i])); });
}

}  // namespace forge
