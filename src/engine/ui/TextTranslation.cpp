#include "engine/ui/Text.h"

#include <utility>

#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "engine/text/TextBlock.h"

// What a text shows: its own words, or its key's translation filled with its arguments, through the translator that
// all texts share; and the blocks that a screen's texts would show, for their fonts to be made ahead.

namespace qm {
namespace {

struct Translation final : System {
  Text::Translator translate;
  int version = 1;
};

TextAlign ToTextAlign(Align align) {
  return align == Align::Start ? TextAlign::Left : align == Align::End ? TextAlign::Right : TextAlign::Center;
}

}  // namespace

void Text::SetTranslator(Translator translator) {
  Translation& translation = World::Get<Translation>();
  translation.translate = std::move(translator);
  ++translation.version;
  for (const Node* root : {&World::SceneRoot(), &World::PersistentRoot(), &World::HiddenRoot()}) {
    for (Text* label : root->GetAllInChildren<Text>()) label->Invalidate();
  }
}

int Text::TranslationVersion() { return World::Get<Translation>().version; }

void Text::ExpectApart(const Prefab& screen) {
  std::vector<TextBlock> texts;
  for (Text* text : screen.Prototype().GetAllInChildren<Text>()) {
    if (text->fontsApart && !text->text.empty()) texts.push_back(text->Block());
  }
  TextBlock::ExpectApart(texts);
}

TextBlock& Text::Block() {
  const Translation& current = World::Get<Translation>();
  if (std::exchange(translation, current.version) != current.version) {
    const std::string shown = localize && current.translate && !text.empty() ? current.translate(text) : text;
    block->SetText(arguments.empty() ? shown : FormatList(shown, arguments));
  }
  block->SetStyle({.size = fontSize,
                   .weight = weight,
                   .color = color.WithAlpha(1),
                   .colorBottom = colorBottom,
                   .outline = outline,
                   .shadow = shadow,
                   .align = ToTextAlign(align),
                   .sprites = sprites});
  block->SetFontsApart(fontsApart);
  return *block;
}

}  // namespace qm
