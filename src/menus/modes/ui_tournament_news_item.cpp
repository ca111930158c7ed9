/*
 * Turns a fixture or a match result into a short news story with a headline, a body, two crests
 * and a random background. Both Set methods gather the names into a Subject, draw texts from the
 * news sheet, let ReplaceText swap placeholder signs for those names and hand the outcome to
 * Publish, which fills the labels and fades the story in. Texts are drawn anew on each call, so
 * setting the same match twice may give two different stories.
 */
#include "menus/modes/ui_tournament_news_item.h"

#include "art/figure/zb_logo_creator.h"
#include "core/cricketer.h"
#include "core/zb_team.h"
#include "data/sheet_news.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "meta/tournament_match_data.h"
#include "meta/zb_match_result.h"
#include "services/zb_backend.h"

namespace luminars {
namespace {

namespace color = theme::color;
using Result = ZBMatchData::ZBMatchResult;

constexpr const char* tiedBody = "# and $ could not be parted, and finished level on runs.";
// For a match that was given up before anybody stood out.
constexpr const char* plainHeadline = "# defeat $";
constexpr const char* plainBody = "The match goes to #, and $ are left to think again.";

int DrawListLength()
{
    return Random::Range(2, 11);
}

// Without a best player the name is empty, and its placeholder then just drops out of the text.
std::string BestPlayerName(const ZBTeam& team)
{
    const CricketerPtr best = team.GetBestPlayer();
    const Cricketer* cricketer = best ? best->GetCricketer() : nullptr;
    return cricketer ? cricketer->PrefName() : "";
}

std::string PreviewBody()
{
    const std::string start = UITournamentNewsItem::GetRandomText(ZBData::news.HypeUpBodyStart());
    return start + ". " + UITournamentNewsItem::GetRandomText(ZBData::news.HypeUpBodyEnd());
}

} // namespace

UITournamentNewsItem::UITournamentNewsItem(Look look)
{
    const bool isLarge = look == Look::FrontPage;
    const float crestSize = isLarge ? 190 : 64;
    auto crests = ui::Row(ui::Make<ZBLogoCreator>().Size(crestSize).BIND(teamA),
                          theme::Title("V").Tint(color::gold).Hidden(!isLarge),
                          ui::Make<ZBLogoCreator>().Size(crestSize).BIND(teamB))
                      .Gap(isLarge ? theme::margin : 8);
    auto kind = theme::Pill({}, color::gold).BIND(txtKind);
    const ui::Align align = isLarge ? ui::Align::Center : ui::Align::Start;

    // The background is added first and so lies behind the story. As it is not part of the story
    // piece, the fade in Publish leaves it alone.
    ui::Edit(*this)
        .Box(theme::PanelBox())
        .Add(
            ui::Picture()
                .Fit(ui::Fit::Cover)
                .Tint(color::quiet.Darker(0.25f))
                .With([](ui::Image& image) {
                    image.cornerRadius = theme::radius;
                    image.gradient = color::outline;
                })
                .Cover()
                .BIND(bg),
            ui::Column(
                isLarge ? ui::Column(kind, crests.Justify(align)).Gap(theme::smallGap)
                        : ui::Row(kind, ui::Spacer(), crests),
                theme::Heading().TextSize(isLarge ? 72 : 44, 32).Wrap(2).AlignText(align).TextShadow().BIND(txtHeading),
                theme::Body().TextSize(isLarge ? 32 : 26).AlignText(align).TopText().Grow().BIND(txtBody))
                .Gap(isLarge ? 16 : 6)
                .Padding(isLarge ? theme::margin : 20)
                .BIND(story));
}

void UITournamentNewsItem::Set(const TournamentMatchData& fixture)
{
    // Both teams of a fixture must be known by now, as a preview has no fallback for a name such
    // as a report has.
    const ZBTeam& first = *fixture.teamA.GetTeam();
    const ZBTeam& second = *fixture.teamB.GetTeam();
    teamA->SetLogo(first);
    teamB->SetLogo(second);
    const Subject subject{first.GetName(), second.GetName(), BestPlayerName(first), BestPlayerName(second),
                          DrawListLength()};
    const std::string heading = ReplaceText(GetRandomText(ZBData::news.HypeUp()), subject);
    Publish("Preview", heading, PreviewBody());
}

void UITournamentNewsItem::Set(const ZBMatchResult& result)
{
    const ZBTeam* winner = ZBBackend::GetTeam(result.teamA);
    const ZBTeam* loser = ZBBackend::GetTeam(result.teamB);
    // Names and crests are ordered differently: teamA of the result supplies the # name, but its
    // crest goes on the left only when the batting team won. After any other result teamB's crest
    // is on the left.
    const bool didWinnerBat = result.result == Result::BattingTeamWon;
    teamA->SetLogo(didWinnerBat ? winner : loser);
    teamB->SetLogo(didWinnerBat ? loser : winner);
    // If the backend does not know a team, its entry in the result serves as the name.
    const Subject subject{winner ? winner->GetName() : result.teamA,
                          loser ? loser->GetName() : result.teamB,
                          result.playerOfMatchName,
                          result.teamBPlayer,
                          DrawListLength(),
                          result.playerOfMatchStat};

    // These stand when a side won but no player of the match is named. With Lions as teamA and
    // Tigers as teamB the headline becomes "Lions defeat Tigers".
    std::string heading = plainHeadline;
    std::string body = plainBody;
    if (result.result == Result::Tie) {
        heading = GetRandomText(ZBData::news.MatchTied());
        body = tiedBody;
    } else if (result.result == Result::Unresolved) {
        heading = GetRandomText(ZBData::news.MatchReportHeadline());
        body = PreviewBody();
    } else if (!result.playerOfMatchName.empty()) {
        heading = GetRandomText(ZBData::news.MatchReportHeadline());
        body = GetRandomText(ZBData::news.MatchReportDesc());
    }
    Publish("Match report", ReplaceText(heading, subject), ReplaceText(body, subject));
}

std::string UITournamentNewsItem::ReplaceText(std::string text, const Subject& subject)
{
    // Replacing goes from top to bottom and also reaches into text that was just put in, so the
    // order matters. The stat comes last: a stat such as 52* keeps its star, which would turn into
    // playerA's name if @ were replaced before *.
    const std::pair<const char*, std::string> placeholders[] = {
        {"^", std::to_string(subject.value)},
        {"%", subject.playerB},
        {"*", subject.playerA},
        {"$", subject.teamB},
        {"#", subject.teamA},
        {"@", subject.stat},
    };
    for (const auto& [placeholder, meaning] : placeholders)
        text = ReplaceAll(text, placeholder, meaning);
    return text;
}

const std::string& UITournamentNewsItem::GetRandomText(const ZBDataTypes::News& row)
{
    return Random::Pick(row.text);
}

void UITournamentNewsItem::Publish(std::string_view kind, const std::string& heading, const std::string& body)
{
    txtKind->SetText(kind);
    txtHeading->SetText(heading);
    txtBody->SetText(body);
    SetRandomBackground();
    ui::FadeIn(*story);
}

void UITournamentNewsItem::SetRandomBackground()
{
    bg->SetPicture(GetRandomText(ZBData::news.NewsBgSprites()));
}

} // namespace luminars
