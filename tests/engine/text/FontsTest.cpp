#include "engine/text/ShapedText.h"

#include <cmath>

namespace qm {
namespace {

struct ScriptCase {
  const char* name;
  const char* text;
};

const ScriptCase kScripts[] = {
    {"English", "Tap to play! 1,284 x 100% (VIP 3)"},
    {"Vietnamese", "Chiến đấu, người chơi, Đảo Rồng, Phần thưởng"},
    {"Russian", "Герой получает ЗОЛОТО и опыт: ёж, щит"},
    {"Chinese", "英雄获得金币和经验，战斗胜利"},
    {"Japanese", "ヒーローはゴールドを手に入れた。戦闘に勝利！"},
    {"Korean", "영웅이 골드와 경험치를 얻었습니다"},
    {"Thai", "ฮีโร่ได้รับทองและประสบการณ์"},
    {"French, German, Portuguese, Italian, Spanish", "Héros fête Übung Straße ação perché ¡Señor!"},
    {"Polish, Turkish, Indonesian", "Bohater zdobył złoto, ĞÜŞİÖÇ ığüşöç, Pahlawan"},
};

TEST(FontsTest, EveryLanguagesScriptHasItsGlyphs) {
  for (const bool japanese : {false, true}) {
    ShapedText::usesJapaneseForms = japanese;
    for (const ScriptCase& script : kScripts) {
      for (const FontWeight weight : {FontWeight::Bold, FontWeight::ExtraBold, FontWeight::Black}) {
        const ShapedText text(script.text, {.weight = weight}, {});
        EXPECT_EQ(text.MissingGlyphs(), 0) << script.name << " at " << ToInt(weight);
      }
    }
  }
  ShapedText::usesJapaneseForms = false;
}

std::vector<std::uint32_t> Painted(const ShapedText& text) {
  const int width = static_cast<int>(std::ceil(text.Ink().Width()));
  const int height = static_cast<int>(std::ceil(text.Ink().Height()));
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  text.PaintInto(pixels.data(), width, height, width, text.Ink());
  return pixels;
}

TEST(FontsTest, FontsApartShapeAndPaintAsTheSharedOnes) {
  const Fonts apart;
  const TextStyle style{.size = 30, .outline = 2};
  constexpr const char* kText = "Tiếng Việt, Русский, <b>Deutsch</b> <i>Français</i>";
  const ShapedText shared(kText, style, {.width = 200});
  const ShapedText own(kText, style, {.width = 200}, apart);
  EXPECT_EQ(own.Ink(), shared.Ink());
  EXPECT_EQ(own.MissingGlyphs(), 0);
  EXPECT_EQ(Painted(own), Painted(shared));
}

// Pango matches and sorts the fonts of each new weight on threads of its own, which often still run when a set apart
// that has just shaped a text goes. A set closed under them crashes a run of this test now and then, and more often
// under the sanitizers.
TEST(FontsTest, FontsApartThatGoAsSoonAsTheyShapeWaitForPangosThreads) {
  for (int round = 0; round < 400; ++round) {
    const Fonts apart;
    for (const FontWeight weight : {FontWeight::Bold, FontWeight::Black}) {
      EXPECT_EQ(ShapedText("Tap to play", {.weight = weight}, {}, apart).MissingGlyphs(), 0);
    }
  }
}

TEST(FontsTest, OnlyTheGameFontsAreOffered) {
  std::vector<std::string> families = ShapedText::FontFamilies();
  // Pango's own names for the generic families, which stand for fonts of the list.
  std::erase_if(families, [](const std::string& family) {
    return family == "Monospace" || family == "Sans" || family == "Serif" || family == "System-ui";
  });
  const std::vector<std::string> expected = {"Noto Sans", "Noto Sans CJK JP", "Noto Sans CJK SC", "Noto Sans Thai",
                                             "Nunito"};
  EXPECT_EQ(families, expected);
}

}  // namespace
}  // namespace qm
