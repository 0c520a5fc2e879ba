/*
 * Runs the life that a pack's card and panel share. The first showing builds the deal, connects
 * the signals, fills texts and price, and ends with the subclass's Initialized. Each showing, and
 * each grant of any pack, then calls Refresh. While a discount runs, Update counts it down and
 * redraws the price when it reaches zero.
 */
#include "game/store/packs/PackView.h"

#include "engine/scene/World.h"
#include "game/foundation/media/SpriteMgr.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/foundation/tables/Tables.h"
#include "game/foundation/texts/Texts.h"
#include "game/store/Till.h"

namespace game {

REGISTER_COMPONENT(UIPropPanel);

void UIPropPanel::Initialized(const StoreInfoPacks& pack) {
  for (const auto& [prop, count] : pack.Props()) SetInfo("prop_" + IdOf(prop), count);
  if (!currencies) return;
  SetInfo("icon_gold", pack.gold);
  SetInfo("icon_diamond", pack.diamond);
  SetInfo("icon_key", pack.key);
}

void UIPropPanel::SetInfo(const std::string& sprite, int count) {
  // A count of zero or less gets no icon, so the row lists just what the pack contains.
  if (count <= 0) return;
  const Ref<Object> entry = Instantiate(icon, Owner());
  entry->Child("Icon")->Get<Image>()->sprite = GetSprite(sprite);
  entry->Child("CountTxt")->Get<Text>()->Set(count);
}

void PackView::Describe(Fields& fields) {
  // The row is looked for here, so that a template that names no pack of the table is the error of its file.
  const auto id = fields.Take("pack");
  fields.Check(id.has_value(), "\"pack\" is missing");
  if (id) Read(*id, pack);
  // The row can be checked only once the tables are loaded; before that the name is taken as it
  // is.
  if (id && TablesLoaded() && !FindRow(Tables().storeAssets.storeInfoPacksDict, pack))
    id->Reject(fmt::format("there is no pack \"{}\" in DataAssets/Store.json", pack));
  fields("buyBtn", buyBtn)("nameTxt", nameTxt)("props", props);
  fields("weaponNameTxt", weaponNameTxt)("weaponDesTxt", weaponDesTxt)("priceTxt", priceTxt)("rawPriceTxt",
                                                                                             rawPriceTxt);
  fields("countDown", countDown)("countDownTxt", countDownTxt)("countDownDigits", countDownDigits);
}

std::string PackView::WeaponText(const std::string& id, const char* suffix) {
  return GetText(LanguageModel::Weapon, id + suffix);
}

std::string PackView::SkinTitle(const std::pair<std::string, std::string>& gunAndSkin) {
  return WeaponText(gunAndSkin.first, "Name") + " " + GetText(LanguageModel::Skin, gunAndSkin.second);
}

void PackView::OnEnable() {
  // The deal doubles as the mark that set-up is done. Without this test each new showing would
  // connect the handlers again and repeat the prop icons.
  if (!deal) SetUp();
  Refresh();
}

void PackView::SetUp() {
  deal.emplace(pack);
  buyBtn->onClick.Connect(this, &PackView::Press);
  PackDeal::granted->Connect(this, &PackView::Refresh);
  VarnholtGame::Instance().Event<IAPInitSucceedEvent>().Connect(this, &PackView::InitPrice);
  ShowContents(deal->record);
  InitPrice();
  // Comes last, so that a subclass finds the deal built and the shared parts filled.
  Initialized(deal->record);
}

void PackView::ShowContents(const StoreInfoPacks& record) {
  nameTxt->Set(StoreText("PacksName" + record.id));
  if (props) props->Initialized(record);
  // Keeps the next line from calling front() on an empty list.
  if (record.weaponID.empty() && record.Skins().empty()) return;
  // A weapon takes precedence; a pack of skins alone is described by the gun of its first skin.
  const std::string weapon = record.weaponID.empty() ? record.Skins().front().first : record.weaponID.front();
  if (weaponNameTxt) weaponNameTxt->Set(WeaponText(weapon, "Name"));
  if (weaponDesTxt) weaponDesTxt->Set(WeaponText(weapon, "Des"));
}

void PackView::InitPrice() {
  priceTxt->Set(deal->Price());
  // The countdown and the crossed-out price share one condition, so they appear and vanish
  // together.
  countDown->SetActive(deal->HasDiscount());
  if (!rawPriceTxt) return;
  rawPriceTxt->Set(deal->record.coucherPrice);
  rawPriceTxt->SetActive(deal->HasDiscount());
}

void PackView::Update() {
  if (!deal || !deal->HasDiscount()) return;
  const TimeSpan left = deal->window->RemainTime();
  // Argument 0 is the width of each part. For 5 hours, 7 minutes and 9 seconds, a width of 2 gives
  // 05:07:09 and a width of 1 gives 5:7:9.
  countDownTxt->Set(fmt::format("{1:0{0}}:{2:0{0}}:{3:0{0}}", countDownDigits, WholeHours(left), MinutesPart(left),
                                SecondsPart(left)));
  if (left > TimeSpan::zero()) return;
  // The discount has to end before the redraw, as InitPrice asks the deal for both the price and
  // the countdown's visibility.
  deal->window->DiscountEnd();
  InitPrice();
}

}  // namespace game
