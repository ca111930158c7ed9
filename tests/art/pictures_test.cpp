/*
 * Renders pictures by name and judges them by their pixels. NamesInTables gathers the names that
 * the data tables lead to and NamesInCode those that constants and enums give; several tests run
 * over one or both. They look for blank pictures, twins within a family, poor contrast under a
 * card's text and paint outside a card's outline. Further tests look at the shirt in a portrait,
 * the size of the smallest print and names that should have no picture.
 */
#include "art/pictures/portrait.h"
#include "art/pictures/svg.h"
#include "content/pictures.h"
#include "content/seasons.h"
#include "core/zb_util.h"
#include "data/all_sheets.h"
#include "engine/base/text.h"
#include "engine/ui/pictures.h"
#include "meta/zb_battlepass_progress.h"
#include "support/log_capture.h"
#include "support/pictures_fixture.h"
#include "support/rules_fixture.h"

#include <cmath>
#include <gmock/gmock.h>
#include <set>

namespace luminars {
namespace {

using Names = std::set<std::string>;
using ui::Pictures;

class PicturesTest : public WithPictures<RulesFixture> {};

Names NamesInTables()
{
    const auto& folders = ZBData::storage;
    // A set, because many rows may lead to the same picture, and a name met twice would look like
    // its own twin in the comparison below.
    Names names;
    for (const auto& tier : ZBData::playerCardType)
        names.insert({folders.Cards().Picture(tier.assetName), folders.Cards().Picture(tier.assetNameLow)});
    for (const auto& rarity : ZBData::teamGacha) {
        if (!rarity.rarityName.empty()) {
            for (const char* part : {"Team/card-bg-", "Team/card-rarity-"})
                names.insert(folders.Cards().Picture(part + ToLower(rarity.rarityName)));
        }
    }
    for (const auto& nation : ZBData::nationality)
        names.insert(folders.Flags().Picture(nation.id));
    for (const Cricketer* cricketer : MasterCricketerList::All()) {
        names.insert(folders.Flags().Picture(ToLower(cricketer->GetInfo(CricketerInfoType::Nationality))));
        names.insert({cricketer->GetBatBowlSprite(), folders.Cards().Picture(cricketer->GetCardAssetName())});
    }
    for (const auto& logo : ZBData::logos)
        names.insert({logo.GetTexture(), logo.GetSprite()});
    for (const auto& kit : ZBData::kits)
        names.insert(kit.GetLogoFrontSprite());
    for (const auto& pack : ZBData::pack)
        names.insert({pack.GetPackTexture(), pack.GetSpecialBundleTexture()});
    // A pack made of one drop table alone tells which picture such a pack would wear.
    for (const auto& table : ZBData::dropTables)
        names.insert(ZBPack{.items = {table}}.GetPackTexture());
    for (const auto& series : ZBData::series)
        names.insert(folders.SeriesLogos().Picture(series.iconResource));
    for (const auto& collection : ZBData::teamCollections)
        names.insert({folders.SeriesLogos().Picture(collection.logo), "Tournaments/logo/" + collection.logo});
    for (const auto& cup : ZBData::internationalTournaments)
        names.insert({cup.GetCard(), cup.GetLogo(), cup.GetBG(), art::picture::TournamentTrophy(cup.iconResource)});
    for (const auto& upgrade : ZBData::cricketerUpgrades)
        names.insert(folders.UpgradeIcons().Picture(upgrade.icon));
    for (int league = 0; league < ZBData::trophies.Length(); ++league)
        names.insert(art::picture::League(league));
    for (const std::string& background : ZBData::news.NewsBgSprites().text)
        names.insert(background);
    names.erase("");
    return names;
}

Names NamesInCode()
{
    using namespace art::picture;
    using namespace art::card;
    Names names{wordmark,   gameMark,      goldCup,    silverCup, bronzeCup,  goldStar,  silverStar,
                bronzeStar, luminarStar,   emptyStar,  gift,      contract,   teamShard, rays,
                glow,       sparkle,       stadium,    back,      silhouette, outline,   emptySlot,
                team,       customisation, seasonPass, Medal(1),  Medal(2),   Medal(3),  Emblem("stumps")};
    names.insert({ZBSeries::GetFallbackLogoSprite(), "Icons/customisation-thumbnail-color",
                  "Cards/card_currency_xp_med", "Cards/card_currency_xp_large"});
    // The values must run without a gap up to RunsPoints; a currency placed after it would not be
    // checked.
    for (int value = 0; value <= static_cast<int>(CurrencyType::RunsPoints); ++value) {
        const auto type = static_cast<CurrencyType>(value);
        names.insert(Currency(type));
        if (type != CurrencyType::None)
            names.insert("Cards/card_currency_" + std::string(EnumName(type)));
    }
    return names;
}

// Brightness as contrast is measured.
float Luminance(Color color)
{
    // The power part of the sRGB curve serves for the whole range, so white gives 1 and black
    // about 0.0008.
    const auto linear = [](float channel) { return std::pow((channel + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

float ContrastOn(const gfx::Bitmap& frame, ui::Rect place, Color text)
{
    // The place is shrunk to a single pixel, so the text is measured against the overall tone
    // behind it and not against its darkest or palest spot.
    const float behind = Luminance(frame.Cropped(place.position, place.size).Resized({1, 1}).At(0, 0).ToColor());
    // The lighter goes over the darker, so the ratio is at least 1 whichever is the text; white on
    // black comes to about 20.7.
    return (std::max(behind, Luminance(text)) + 0.05f) / (std::min(behind, Luminance(text)) + 0.05f);
}

TEST_F(PicturesTest, EveryNamedPictureIsDrawn)
{
    Names names = NamesInTables();
    names.merge(NamesInCode());
    for (const std::string& name : content::picture::All())
        names.insert(name);
    names.insert(ZBBattlepassProgress::GetBattlepassLogoTexture(content::Season::At(startTime).Id()));

    LogCapture log;
    for (const std::string& name : names) {
        const auto picture = Pictures::Render(name, {64, 64});
        ASSERT_TRUE(picture) << name;
        std::set<int> shades;
        // The weights keep channels apart: before alpha, 10 of red counts 10 and 10 of blue 30.
        // Multiplying by alpha makes all clear pixels one shade, whatever colour they hide.
        for (const gfx::Pixel pixel : picture->Pixels())
            shades.insert((pixel.r + 2 * pixel.g + 3 * pixel.b) * pixel.a);
        EXPECT_GT(shades.size(), 6u) << name << " is blank";
    }
    for (const auto& kit : ZBData::kits) {
        // A kit may do without either of these, but a name that it gives has to be known.
        for (const std::string& name : {kit.GetTexturePattern(), kit.LoadTextureFromResources()})
            EXPECT_TRUE(name.empty() || Pictures::Has(name)) << name;
    }
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(PicturesTest, NoTwoOfAFamilyLookTheSame)
{
    std::map<std::string, std::string> nameByLook;
    for (const std::string& name : NamesInTables()) {
        // A picture that fails to render becomes an empty one, so two failures in a family show up
        // as twins.
        const gfx::Bitmap picture = Pictures::Render(name, {48, 48}).value_or(gfx::Bitmap());
        // Likeness counts only within the part before the first slash; a name without a slash is a
        // family of its own.
        const std::string family = name.substr(0, name.find('/'));
        // This view borrows the bitmap's memory; the key below copies it, so the map can outlive
        // the picture.
        const std::string_view pixels(reinterpret_cast<const char*>(picture.Pixels().data()),
                                      picture.Pixels().size_bytes());
        // On a clash emplace keeps the earlier entry, which gives the message the other name.
        const auto [first, isNew] = nameByLook.emplace(family + std::string(pixels), name);
        EXPECT_TRUE(isNew) << name << " looks like " << first->second;
    }
}

TEST_F(PicturesTest, FramesSuitTheTextColoursOfTheirTiers)
{
    for (const auto& tier : ZBData::playerCardType) {
        for (const std::string& asset : {tier.assetName, tier.assetNameLow}) {
            if (asset.empty())
                continue;
            SCOPED_TRACE(tier.id + " on " + asset);
            const gfx::Bitmap frame = Pictures::Render("Cards/" + asset, art::card::size).value();
            // The rating is large, and one frame has to bear both a pale and a dark one.
            EXPECT_GT(ContrastOn(frame, art::card::rating, ZBUtil::GetColorFromHex(tier.colorText)), 3.3f);
            EXPECT_GT(ContrastOn(frame, art::card::name, ZBUtil::GetColorFromHex(tier.colorName)), 4.5f);
            EXPECT_GT(ContrastOn(frame, art::card::stats, ZBUtil::GetColorFromHex(tier.colorName)), 4.5f);
        }
    }
}

TEST_F(PicturesTest, NothingSpillsPastThePointOfACard)
{
    Names names = NamesInTables();
    names.merge(NamesInCode());
    for (const std::string& name : names) {
        if (name.starts_with("Cards/card_")) {
            // At 75 by 105 this pixel is near the bottom left corner, 3 rows above the last, where
            // a card that narrows to a point leaves nothing.
            EXPECT_EQ(Pictures::Render(name, {75, 105}).value().At(5, 101).a, 0) << name;
        }
    }
}

TEST_F(PicturesTest, APortraitWearsTheColoursOfItsNation)
{
    // The portraits differ by nationality alone, since one copied cricketer is used for all three.
    Cricketer cricketer = **MasterCricketerList::All().begin();
    const auto shirtFor = [&](const char* nation) {
        cricketer.info.AddInfo(CricketerInfoType::Nationality, std::string(nation));
        return Pictures::Render(art::Portrait::Of(cricketer).Picture(), {200, 200}).value().At(85, 190);
    };
    const gfx::Pixel red = shirtFor("westIndies"), blue = shirtFor("india"), unknown = shirtFor("usa");
    EXPECT_GT(red.r, 2 * red.b);
    EXPECT_GT(blue.b, 2 * blue.r);
    // A nation without colours of its own gets a nearly white shirt.
    EXPECT_GT(std::min({unknown.r, unknown.g, unknown.b}), 200);
}

// What a check reads to tell whether the words of a picture are large enough where it is shown.
TEST_F(PicturesTest, APictureNamesItsSmallestCapitalsAsDrawn)
{
    const auto leastPrintOf = [](const std::function<void(art::Svg&)>& draw) {
        art::Svg svg({300, 420});
        draw(svg);
        // The hash of the drawing makes the name, so that different drawings get different names.
        // Finish is called again below, so it must bear being called twice.
        const std::string name = "Tests/print-" + std::to_string(std::hash<std::string>()(svg.Finish()));
        Pictures::AddSvgFamily(name, [document = svg.Finish()](std::string_view) { return document; });
        return Pictures::LeastPrint(name);
    };
    EXPECT_EQ(leastPrintOf([](art::Svg& svg) { svg.Box({{0, 0}, {10, 10}}, Color::White()); }), 0);
    EXPECT_NEAR(leastPrintOf([](art::Svg& svg) {
                    svg.Text("Large", {150, 100}, {.height = 40});
                    svg.Text("Small", {150, 200}, {.height = 30});
                }),
                30, 0.01f);
    // Scaled down where it is placed, and shrunk to keep within its width.
    EXPECT_NEAR(leastPrintOf([](art::Svg& svg) {
                    // Half scale turns a height of 40 into 20.
                    svg.Placed({150, 100}, 0.5f, 10, [&] { svg.Text("Placed", {0, 0}, {.height = 40}); });
                }),
                20, 0.01f);
    EXPECT_LT(leastPrintOf([](art::Svg& svg) {
                  svg.Text("A line far too long for its room", {150, 100}, {.height = 40, .maxWidth = 100});
              }),
              20);
    // A pack's smallest words are its brand and the line under its title.
    EXPECT_NEAR(Pictures::LeastPrint("Packs/pack-tokens"), 24, 0.01f);
    // A plain pack, for a pack as small as an icon, has none.
    EXPECT_TRUE(Pictures::Has("Packs/plain/pack-tokens"));
    EXPECT_EQ(Pictures::LeastPrint("Packs/plain/pack-tokens"), 0);
    // The words in a card's own pictures are as large as its stats line, which reads wherever the card is shown, even
    // the longest of them.
    const std::pair<const char*, float> onCards[] = {{"Cards/card_currency_EE", art::card::size.y},
                                                     {"Cards/card_currency_xp_large", art::card::size.y},
                                                     {"Cards/Team/card-rarity-legendary", art::card::rarityTag.size.y}};
    // The print is measured in the picture's own units, so it is scaled by the shown height over
    // the natural one: 20 in a picture 210 high, shown at 420, counts as 40.
    for (const auto& [name, shownHeight] : onCards)
        EXPECT_GT(Pictures::LeastPrint(name) * shownHeight / Pictures::NaturalSize(name)->y, 34.9f) << name;
}

TEST_F(PicturesTest, AnUnknownNameIsNoPicture)
{
    // A known family is not enough: the rest of the name must lead to something drawn. The last
    // one would reach another folder if it were followed as a path.
    for (const char* name :
         {"Packs/", "Packs/pack-bp-80-nowhere", "Battlepass/", "Battlepass/npl21/battlepass_hat_npl21", "Store/gold_5",
          "TrophyRanks/Trophy25", "Portraits/1,2", "Emblems/../pictures/Icons/bat"})
        EXPECT_FALSE(Pictures::Has(name)) << name;
}

} // namespace
} // namespace luminars
