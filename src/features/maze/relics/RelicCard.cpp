/*
 * Turns a relic's id and level into what a card or a round icon shows, looking the id up in the
 * static relic table and hiding the component when there is no record. A card keeps the position
 * and callback it is given, and a tap passes that position back. The round icon instead keeps a
 * copy of its relic, which a tap hands to the info popup.
 */
#include "features/maze/relics/RelicCard.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/maze_conquest/relics/RelicData.h"
#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/maze/relics/LRelicInfo.h"
#include "foundation/AudioManager.h"

namespace qm {
namespace {

constexpr float kHighlightScale = 1.1f;

const RelicData* KindOf(RelicID id) { return StaticTable<StaticRelicData>().GetData(id); }

// Level 3 reads entry 2. When the list has no such entry, `apply` is not called and the widget
// keeps the look it had.
template <class T>
void SetIfListed(const std::vector<T>& list, int level, const std::function<void(const T&)>& apply) {
  if (const T* entry = ItemAt(list, level - 1)) apply(*entry);
}

}  // namespace

REGISTER(RelicCard)
REGISTER(RelicCardCircle)

void RelicCard::OnCreate() { button->OnClick(this, &RelicCard::OnClick); }

void RelicCard::OnClick() {
  AudioManager::PlaySfx(SoundType::Select);
  if (clickAction) clickAction(cardIndex);
}

void RelicCard::Initialize(int position, const RelicModelData& data, Callback<int> click) {
  cardIndex = position;
  clickAction = std::move(click);
  Reset();
  LoadInfo(data);
}

// Undoes Highlight, so that a card used again starts at normal size, neither framed nor faded.
void RelicCard::Reset() {
  GetNode().SetLocalScale(1);
  objHighlight->Hide();
  for (const Ref<Node>& part : objFade) part->Hide();
}

void RelicCard::LoadInfo(const RelicModelData& data) {
  const RelicData* kind = KindOf(data.id);
  if (!kind) return Hide();
  txName->SetText(kind->GetName());
  icon->SetPicture(kind->icon);
  // A level past the kind's range is shown as the nearest valid one: 7 in a range of 1 to 5 reads
  // as 5, for the description and the level lists alike.
  const int level = std::clamp(data.level, kind->GetMinLevel(), kind->GetMaxLevel());
  txDescription->SetText(kind->GetDescription(level));
  if (const Picture* category = ItemAt(spCategory, ToInt(kind->category))) iconCategory->SetPicture(*category);
  SetIfListed<Color>(levelColors, level, [this](const Color& color) { txName->color = color; });
  SetIfListed<Picture>(cardImages, level, [this](const Picture& picture) { cardImage->SetPicture(picture); });
  SetIfListed<Picture>(spHighlight, level, [this](const Picture& picture) { objHighlight->SetPicture(picture); });
  SetIfListed<Picture>(bgCircles, level, [this](const Picture& picture) { bgCategory->SetPicture(picture); });
  // Needed on each successful load, since an earlier load with an unknown id may have hidden the
  // card.
  Show();
}

/// The chosen card stands out; the others fade.
void RelicCard::Highlight(bool isOn) {
  objHighlight->SetActive(isOn);
  Fade(!isOn);
  GetNode().SetLocalScale(isOn ? kHighlightScale : 1);
}

void RelicCard::Fade(bool isOn) {
  for (const Ref<Node>& part : objFade) part->SetActive(isOn);
}

void RelicCardCircle::OnCreate() { button->OnClick(this, &RelicCardCircle::OnClick); }

void RelicCardCircle::Load(const RelicModelData& relic) {
  data = relic;
  const RelicData* kind = KindOf(relic.id);
  if (!kind) return Hide();
  icon->SetPicture(kind->icon);
  // The frame is that of the record's own level, even past the kind's last.
  if (const Picture* picture = ItemAt(buttonImages, relic.level - 1)) frame->SetPicture(*picture);
  Show();
}

void RelicCardCircle::OnClick() {
  // Empty until Load has run, so a tap before that does nothing.
  if (data) LRelicInfo::Open(*data);
}

}  // namespace qm
