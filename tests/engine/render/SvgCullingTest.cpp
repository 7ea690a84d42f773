#include "engine/render/SvgCulling.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Assets.h"
#include "engine/render/Artwork.h"
#include "engine/render/Picture.h"

namespace qm {
namespace {

/// The ids of the shapes left after removing those outside 100 by 100 units at the origin.
std::vector<std::string> KeptWithin100(const std::string& body) {
  pugi::xml_document xml;
  const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 400 400'>" + body + "</svg>";
  EXPECT_TRUE(xml.load_string(svg.c_str()));
  RemoveShapesOutside(xml.child("svg"), {{0, 0}, {100, 100}});
  std::vector<std::string> kept;
  for (const pugi::xpath_node& node : xml.select_nodes("//*[@id]"))
    kept.emplace_back(node.node().attribute("id").value());
  return kept;
}

TEST(SvgCullingTest, RemovesOnlyTheShapesWhoseOutlineAndStrokeLieWhollyOutside) {
  const struct {
    std::string shape;
    bool isKept;
  } cases[] = {
      {"<rect x='200' y='0' width='10' height='10'/>", false},
      {"<rect x='95' y='0' width='10' height='10'/>", true},
      {"<rect x='200' width='10%' height='10'/>", true},
      {"<circle cx='130' cy='50' r='20'/>", false},
      {"<circle cx='115' cy='50' r='20'/>", true},
      {"<ellipse cx='50' cy='140' rx='5' ry='39'/>", false},
      {"<ellipse cx='50' cy='140' rx='5' ry='41'/>", true},
      // A mitred stroke may reach four times half its width beyond the outline; a round one only half of it.
      {"<line x1='0' y1='110' x2='100' y2='110' stroke='black' stroke-width='6'/>", true},
      {"<line x1='0' y1='110' x2='100' y2='110' stroke='black' stroke-width='6' stroke-linejoin='round'/>", false},
      {"<polygon points='150,0 160,0 155,10'/>", false},
      {"<polyline points='150,0 90,0'/>", true},
      {"<path d='M150 150h10v10z'/>", false},
      {"<path d='m200 200 -150-150'/>", true},
      {"<path d='M150 0c0 0-60 50 0 100'/>", true},
      {"<path d='M150 0q30 50 0 100t0 100'/>", false},
      // Arcs whose ends lie outside and whose bulge comes in, one of them with radii too small to span its ends.
      {"<path d='M130 0A60 60 0 0 0 130 120'/>", true},
      {"<path d='M130 0A1 1 0 0 0 130 120'/>", true},
      {"<path d='M130 0A10 10 0 0 1 150 0'/>", false},
      {"<path d='M150 0H200V-50Z'/>", false},
      {"<rect x='200' width='10' height='10' filter='url(#none)'/>", true},
      {"<rect x='200' width='10' height='10' style='fill:red'/>", true},
      {"<text x='300' y='300'>far</text>", true},
      {"<rect x='200' width='10' height='10' transform='translate(-150 0)'/>", true},
      {"<rect x='200' width='10' height='10' transform='rotate(90 150 0)'/>", false},
      {"<rect x='200' width='10' height='10' transform='rotate(180 150 5)'/>", true},
      {"<rect x='200' width='10' height='10' transform='matrix(0.4 0 0 1 0 0)'/>", true},
      {"<rect x='200' width='10' height='10' transform='skewX(45)'/>", false},
      {"<rect x='200' width='10' height='10' transform='scale(2) wobble(1)'/>", true},
  };
  for (const auto& [shape, isKept] : cases) {
    const std::string body = shape.substr(0, shape.find(' ')) + " id='it'" + shape.substr(shape.find(' '));
    EXPECT_EQ(KeptWithin100(body).size(), isKept ? 1u : 0u) << shape;
  }
}

TEST(SvgCullingTest, LeavesWhatIsReferredToAndWeighsEachUseWhereItPlacesWhatItRefersTo) {
  const std::string body =
      "<defs><g id='tile'><rect width='10' height='10'/></g></defs>"
      "<use id='placed far' href='#tile' x='150'/>"
      "<use id='placed near' href='#tile' x='95'/>"
      "<use id='turned far' href='#tile' transform='translate(150 0) scale(-1 1)'/>"
      "<rect id='shown far and used near' x='300' width='10' height='10'/>"
      "<use id='using it' href='#shown far and used near' x='-290'/>"
      "<use id='using nothing' href='#missing' x='300'/>"
      "<g id='moved away' transform='translate(500 0)'><rect id='moved with it' width='10' height='10'/></g>"
      "<g id='a layer' opacity='0.5'><rect id='in a layer' x='300' width='10' height='10'/></g>";
  EXPECT_THAT(KeptWithin100(body), testing::UnorderedElementsAre("tile", "placed near", "shown far and used near",
                                                                 "using it", "using nothing", "moved away", "a layer"));
  EXPECT_THAT(KeptWithin100("<style>rect { transform: translate(-300px, 0) }</style>"
                            "<rect id='styled' x='300' width='10' height='10'/>"),
              testing::ElementsAre("styled"));
  EXPECT_THAT(KeptWithin100("<g id='switched'><switch><rect id='first' x='300' width='1' height='1'/></switch></g>"),
              testing::ElementsAre("switched", "first"));
}

std::vector<std::uint32_t> Rows(const Artwork& art, int width, int height, const Rect& area, int firstRow, int endRow) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  art.PaintRowsInto(pixels.data(), width, height, width, area, firstRow, endRow);
  return pixels;
}

/// Painting bands and a tile of the art gives the pixels that painting them without culling gives: a class on the
/// root, which nothing styles, leaves all of its shapes in.
void ExpectPartsPaintedAsUnculled(const std::string& name, const std::string& svg) {
  ASSERT_GE(CountShapes(svg), 64);
  const std::size_t root = svg.find("<svg");
  ASSERT_NE(root, std::string::npos);
  const Picture culled = Picture::FromSvg(name, svg);
  const Picture unculled = Picture::FromSvg(name + " unculled", std::string(svg).insert(root + 4, " class=''"));
  const Vec2 size = culled.Size();
  const float scale = 240 / std::max(size.x, size.y);
  const int width = std::max(1, static_cast<int>(size.x * scale));
  const int height = std::max(1, static_cast<int>(size.y * scale));
  const auto expectSame = [&](const Rect& area, int first, int end) {
    EXPECT_EQ(Rows(*culled.Art(), width, height, area, first, end),
              Rows(*unculled.Art(), width, height, area, first, end))
        << "rows " << first << " to " << end << " of " << area.min.x << "," << area.min.y;
  };
  for (const int bands : {3, 8}) {
    for (int band = 0; band < bands; ++band)
      expectSame({{0, 0}, size}, height * band / bands, height * (band + 1) / bands);
  }
  // A tile shows a part of the art across each of its sides.
  expectSame({size * 0.3f, size * 0.7f}, 0, height);
}

TEST(SvgCullingTest, TheBandsAndTilesOfArtWithManyShapesHaveThePixelsThatTheyHaveUnculled) {
  int checked = 0;
  for (const std::string& file : Assets::List("Art", ".svg")) {
    const std::string svg = Assets::Read(file);
    if (CountShapes(svg) < 64) continue;
    SCOPED_TRACE(file);
    ExpectPartsPaintedAsUnculled(file, svg);
    ++checked;
  }
  EXPECT_GT(checked, 30);

  // Shapes in plain colours and on layers, across every cut, near it and far from it.
  std::string shapes;
  for (int row = 0; row < 9; ++row) {
    for (int column = 0; column < 8; ++column) {
      shapes += fmt::format("<rect x='{}' y='{}' width='7.3' height='5.1' fill='#{:02x}40{:02x}' stroke='black'/>",
                            column * 12.3, row * 11.1, row * 28, column * 32);
    }
  }
  const std::string layered =
      "<g opacity='0.6'><circle cx='50' cy='33' r='21.7' fill='orange'/>"
      "<path d='M5 90l80-60a20 20 0 0 1 10 40z' fill='teal' stroke='white' stroke-width='3'/></g>";
  ExpectPartsPaintedAsUnculled("many shapes on layers",
                               "<svg xmlns='http://www.w3.org/2000/svg' viewBox='-3 -2 100 100' stroke-width='1.3'>" +
                                   shapes + layered + "</svg>");
}

/// Sixty-four small squares along the bottom edge, so that the art is culled; the fixture lies above them.
std::string WithManyShapes(const std::string& head, const std::string& body) {
  std::string shapes;
  for (int index = 0; index < 64; ++index) shapes += fmt::format("<rect x='{}' y='98' width='1' height='1'/>", index);
  return head + body + shapes + "</svg>";
}

/// Painting each third of the art in a band of its own gives the rows that painting all of it gives.
void ExpectBandsPaintedAsWhole(const std::string& name, const std::string& svg) {
  const Picture picture = Picture::FromSvg(name, svg);
  const Rect area{{0, 0}, picture.Size()};
  constexpr int kSide = 120;
  const std::vector<std::uint32_t> whole = Rows(*picture.Art(), kSide, kSide, area, 0, kSide);
  for (int band = 0; band < 3; ++band) {
    const int first = kSide * band / 3, end = kSide * (band + 1) / 3;
    const std::vector<std::uint32_t> rows = Rows(*picture.Art(), kSide, kSide, area, first, end);
    EXPECT_TRUE(std::equal(whole.begin() + first * kSide, whole.begin() + end * kSide, rows.begin() + first * kSide))
        << name << ", band " << band;
  }
}

TEST(SvgCullingTest, ABandOfArtWithManyShapesKeepsWhatPaintsInItFromElsewhere) {
  const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100'>";
  const struct {
    std::string name, head, body;
  } cases[] = {
      // A clip in units of the group's box, which shrinks with the shapes taken out of the group.
      {"clipped by its box", svg,
       "<clipPath id='top-half' clipPathUnits='objectBoundingBox'><rect width='1' height='0.5'/></clipPath>"
       "<g clip-path='url(#top-half)'><rect width='100' height='30' fill='red'/>"
       "<rect y='80' width='100' height='10'/></g>"},
      {"linked under another prefix",
       "<svg xmlns='http://www.w3.org/2000/svg' xmlns:l='http://www.w3.org/1999/xlink' viewBox='0 0 100 100'>",
       "<rect id='far' y='80' width='100' height='10' fill='blue'/><use l:href='#far' y='-80'/>"},
  };
  for (const auto& [name, head, body] : cases) ExpectBandsPaintedAsWhole(name, WithManyShapes(head, body));
}

TEST(SvgCullingTest, ABandOfArtWithManyShapesKeepsItsSpacesAndItsStyleSheets) {
  ExpectBandsPaintedAsWhole("spaced words",
                            WithManyShapes("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100'>",
                                           "<text y='20' font-size='16'><tspan>W</tspan> <tspan>W</tspan></text>"));
  // The sheet moves a shape from the bottom into the top band.
  ExpectBandsPaintedAsWhole(
      "styled from a sheet",
      WithManyShapes(
          "<?xml-stylesheet type='text/css' href='data:text/css,%23far%7Btransform:translate(0px,-80px)%7D'?>"
          "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100'>",
          "<rect id='far' y='80' width='100' height='10' fill='green'/>"));
}

}  // namespace
}  // namespace qm
