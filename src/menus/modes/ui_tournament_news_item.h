#pragma once

#include "art/theme.h"

namespace luminars {

class ZBLogoCreator;
struct TournamentMatchData;
struct ZBMatchResult;

namespace ZBDataTypes {
struct News;
}

// A news story about a fixture: a preview before it, or a report afterwards.
class UITournamentNewsItem : public ui::Element {
public:
    enum class Look { Column, FrontPage };

    // What a story's placeholders stand for. In a report, A is the winning side.
    struct Subject {
        std::string teamA;
        std::string teamB;
        std::string playerA;
        std::string playerB;
        int value = 0;
        std::string stat;
    };

    explicit UITournamentNewsItem(Look look = Look::Column);

    void Set(const TournamentMatchData& fixture);
    void Set(const ZBMatchResult& result);

    static std::string ReplaceText(std::string text, const Subject& subject);
    static const std::string& GetRandomText(const ZBDataTypes::News& row);

    Handle<ui::Label> txtHeading;
    Handle<ui::Label> txtBody;

private:
    void Publish(std::string_view kind, const std::string& heading, const std::string& body);
    void SetRandomBackground();

    Handle<ui::Element> story;
    Handle<ui::Label> txtKind;
    Handle<ui::Image> bg;
    Handle<ZBLogoCreator> teamA;
    Handle<ZBLogoCreator> teamB;
};

} // namespace luminars
