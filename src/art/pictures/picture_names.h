#pragma once

#include "core/currency_type.h"
#include "engine/ui/geometry.h"

#include <string>
#include <string_view>

// The game's flat art: what it is called in the catalogue, and what shape it has. Show any of it with ui::Image.
// Rows of the tables and of the backend's lists name their own pictures (GetPackTexture, GetLogo and so on).
//
//   Cards/<assetName>                  300x420   the frame of a tier; see `card` below
//   Flags/<nationality>                120x80
//   Icons/bat, ball, batball, keeper   square    white, for tinting
//   UpgradeIcons/<icon>                square
//   TeamLogos/textures/<iconPath>      square
//   Sponsors/<logoFront>               260x120
//   Packs/<imagePath>                  300x420   a foil packet
//   Packs/plain/<imagePath>            300x420   the same without its words, for a pack as small as an icon
//   Store/gold_1..4, cash_1..4         320x256   ever larger piles
//   SeriesLogos/<name>                 square    series and collections
//   TrophyRanks/Trophy0..24            square    the badges of the leagues
//   Tournaments/logo/<name>            square    with the name on it; also for collections
//   Tournaments/card/<name>            400x560   scenery only, to stand behind the logo
//   Tournaments/bg/<name>              16:9
//   Events/logo/<theme>                square    with the name on it
//   Events/poster/<theme>              400x560   scenery only
//   Events/bg/<theme>                  16:9
//   a season's logo, cleanlogo         square    with and without the name
//   a season's btn, background         5:2, 16:9 scenery only
//   bg/<name>                          16:9      behind news stories
//
// Scenery is dark enough for white text. Show it with Fit::Cover.

namespace luminars::art {

// Puts all of it, and the kits, into the catalogue. The application does this; a test calls it itself.
void AddPictures();

// Where things go on every card frame, in the frame's own units.
namespace card {

inline constexpr Vec2 size{300, 420};

// These three take the tier's colorText.
inline constexpr ui::Rect rating{{20, 34}, {84, 84}};
inline constexpr ui::Rect roleIcon{{40, 120}, {44, 44}};
inline constexpr ui::Rect battingOrder{{20, 160}, {84, 42}};
inline constexpr ui::Rect flag{{35, 204}, {54, 36}};
// It goes under the four above, and stands on the name band.
inline constexpr ui::Rect portrait{{68, 38}, {220, 220}};
// These two take the tier's colorName. On cards that are not of a tier, white reads well everywhere.
inline constexpr ui::Rect name{{22, 260}, {256, 54}};
inline constexpr ui::Rect stats{{26, 318}, {248, 40}};
// The point of the card, for stars or a small badge.
inline constexpr ui::Rect foot{{90, 360}, {120, 32}};

// For a kit, a logo or a season's logo. Currency and XP cards have their own picture here, and take their amount in
// `name`; they say what they are in `stats` themselves.
inline constexpr ui::Rect item{{45, 40}, {210, 210}};
// On a team's card: the rarity's burst, and over it the crest. The rarity's tag takes the place of `stats`, a little
// taller, so that its word is as large as the stats line's print.
inline constexpr ui::Rect rarityBackground{{76, 46}, {208, 208}};
inline constexpr ui::Rect rarityTag{{36, 314}, {228, 46}};
inline constexpr ui::Rect crest{{102, 72}, {156, 156}};
inline constexpr ui::Rect collectionLogo{{26, 130}, {72, 72}};

inline constexpr const char* back = "Cards/card_back";
// White, for tinting: the whole shape (to dim or flash a card), its edge (to select one) and an empty place.
inline constexpr const char* silhouette = "Cards/card_silhouette";
inline constexpr const char* outline = "Cards/card_outline";
inline constexpr const char* emptySlot = "Cards/card_slot";
// For a team whose collection has no tier.
inline constexpr const char* team = "Cards/card_team";
inline constexpr const char* customisation = "Cards/card_customisation";
inline constexpr const char* seasonPass = "Cards/card_seasonpass_premium";

} // namespace card

namespace picture {

// 4:1.
inline constexpr const char* wordmark = "Brand/wordmark";
// All of these are square.
inline constexpr const char* gameMark = "Brand/mark";
inline constexpr const char* goldCup = "Trophies/gold";
inline constexpr const char* silverCup = "Trophies/silver";
inline constexpr const char* bronzeCup = "Trophies/bronze";
inline constexpr const char* goldStar = "Icons/star_gold";
inline constexpr const char* silverStar = "Icons/star_silver";
inline constexpr const char* bronzeStar = "Icons/star_bronze";
inline constexpr const char* luminarStar = "Icons/star_luminar";
inline constexpr const char* emptyStar = "Icons/star_empty";
inline constexpr const char* gift = "Icons/gift";
inline constexpr const char* contract = "Icons/contract";
inline constexpr const char* teamShard = "Icons/shard";
// White, for tinting and turning behind a prize.
inline constexpr const char* rays = "Effects/rays";
inline constexpr const char* glow = "Effects/glow";
inline constexpr const char* sparkle = "Effects/sparkle";
// A floodlit ground at night, 16:9.
inline constexpr const char* stadium = "bg/night";

// A square icon in full colour. Every currency has one.
std::string Currency(CurrencyType type);
// The cup of a tournament, by its iconResource, for the trophy room. Square.
std::string TournamentTrophy(std::string_view iconResource);
// The arms of a tournament's logo without its name, by its iconResource. Square.
std::string TournamentArms(std::string_view iconResource);
// The badge of a league, counted from 0.
std::string League(int level);
// A medal for the first, second or third place.
std::string Medal(int place);
// Any file of assets/emblems/ ("stumps", "helmet", "bat", "crown", "flame"...) in white, for tinting. Square.
std::string Emblem(std::string_view emblem);

} // namespace picture
} // namespace luminars::art
