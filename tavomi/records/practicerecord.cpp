// A finished unit of practice as the typing records keep it.
#include "tavomi/records/practicerecord.h"

#include <array>

namespace suite::tavomi {
namespace {

struct PracticeNames {
    Practice practice;
    const char* id;
    const char16_t* name;
};

// Rows follow the enum's order: practiceId and practiceName index this table by the enum's number,
// so each row must sit at its practice's position.
constexpr std::array<PracticeNames, PracticeKinds> Names{{
    {Practice::Sentence, "sentence", u"짧은글 연습"},
    {Practice::Page, "page", u"긴글 연습"},
    {Practice::Test, "test", u"타자 검정"},
    {Practice::Key, "key", u"자리 연습"},
    {Practice::AcidRain, "acidrain", u"산성비"},
    {Practice::War, "war", u"전쟁"},
    {Practice::WordCatch, "wordcatch", u"단어잡기"},
    {Practice::Race, "race", u"달리기"},
}};

}  // namespace

QString practiceId(Practice practice) { return QLatin1String(Names[size_t(practice)].id); }

QString practiceName(Practice practice) { return QString::fromUtf16(Names[size_t(practice)].name); }

std::optional<Practice> practiceFromId(const QString& id)
{
    // The match is exact and case-sensitive; any other word, including an empty one, gives no
    // practice.
    for (const PracticeNames& n : Names)
        if (id == QLatin1String(n.id))
            return n.practice;
    return std::nullopt;
}

}  // namespace suite::tavomi
