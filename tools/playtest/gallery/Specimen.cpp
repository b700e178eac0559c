/*
 * Builds one page of markup with a label for each sample sentence and instantiates it as a single
 * template. The sentences and fonts are parallel lists: a shared index joins them into label
 * markup, the labels are gathered in one string, and that string fills the page's only slot.
 */
#include "engine/core/Strings.h"
#include "engine/scene/Template.h"
#include "playtest/Gallery.h"

namespace {

// Each sentence ends up inside a double-quoted attribute, so it may hold apostrophes but no plain
// double quote, which would end the attribute early.
constexpr const char* SENTENCES[] = {
    "어둠이 몰려오기 전에 <color=#ffdf3c>황혼의 고리</color>를 지키고 마지막까지 살아남으세요.",
    "Guard the <color=#ffdf3c>ring of dusk</color> and <size=130%>outlast</size> the night before it closes in.",
    "闇が迫る前に<color=#ffdf3c>黄昏の輪</color>を守り、最後まで生き残りましょう。",
    "在黑暗降临之前守护<color=#ffdf3c>黄昏之环</color>，并且坚持战斗到最后一刻。",
    "在黑暗降臨之前守護<color=#ffdf3c>黃昏之環</color>，並且堅持戰鬥到最後一刻。",
    "Protégez l’<color=#ffdf3c>anneau du crépuscule</color> et survivez jusqu’à l’aube, cœur vaillant !",
    "¡Protege el <color=#ffdf3c>anillo del ocaso</color> y resiste hasta mañana, campeón!",
    "Hãy bảo vệ <color=#ffdf3c>vòng hoàng hôn</color> và sống sót đến phút cuối cùng.",
    "Lindungi <color=#ffdf3c>cincin senja</color> dan bertahanlah sampai malam berakhir.",
    "ปกป้อง<color=#ffdf3c>วงแหวนสนธยา</color>และเอาชีวิตรอดให้ได้จนถึงที่สุดก่อนที่ความมืดจะมาเยือน",
};
// Entry i is the font of sentence i, so both lists must keep the same length and order. The Korean
// and English sentences share a font, hence the repeated first entry.
constexpr const char* FONTS[] = {"SDSamliphopangcheTTFBasic SDF",
                                 "SDSamliphopangcheTTFBasic SDF",
                                 "NotoSansJP-Regular SDF",
                                 "NotoSansSC",
                                 "NotoSansTC",
                                 "RobotoFR",
                                 "RobotoES",
                                 "NotoSansVI",
                                 "NotoSansID",
                                 "NotoSansTH"};

// This is a format string: its one pair of braces takes the labels, and any other brace added to
// the markup would have to be doubled.
constexpr std::string_view PAGE = R"(
<Node>
  <Camera size="21" background="#3c6b48"/>
  <SpriteRenderer sprite="Monster_Slime" position="-9 18"/>
  <SpriteRenderer sprite="Monster_Slime" position="-6 18" flipX="true" color="#80c0ff"/>
  <WorldText value="1234" position="-3 18" fontSize="1.2"/>
  <ParticleSystem sprite="Fx_Flame" position="1 16.5" rate="40" loop="true" speed="2 4" spread="40" size="1 2"
                  colorOverLife="#ffd040 #ff4020" alphaOverLife="1 0" additive="true"/>
  <Canvas>
    <ParticleSystem sprite="Fx_Star" anchor="0.85 0.92" size="30 60" rate="30" loop="true" speed="80 160"
                    spin="-180 180" color="#ffe36b #ffffff" sizeOverLife="0 1 0"/>
    <ScrollView margin="60 300 60 260"><With.Image sprite="Plate"/><Column spacing="12" padding="28">{}</Column></ScrollView>
    <Button anchor="0.5 0.04" size="420 130">
      <With.Image sprite="Button_Gold"/><Label literal="Play" offset="0 6" fontSize="64" outline="0.1" shadow="0.06"/>
    </Button>
  </Canvas>
</Node>)";

} // namespace

// The engine's means on one page: sprites, particles, a list, a button, and wrapped text in every language.
GALLERY_ALONE("Sheet_Engine") {
    std::string labels;
    for (size_t i = 0; i < std::size(SENTENCES); ++i)
        labels += fmt::format(R"(<Label literal="{}" font="{}" fontSize="48" outline="0.1" height="122"/>)",
                              Strings::ReplaceAll(SENTENCES[i], "<", "&lt;"), FONTS[i]);
    // Formatting does not scan inserted text again, so only the page itself has to obey the rule
    // about braces.
    Template("Specimen", fmt::format(PAGE, labels)).Instantiate();
}
