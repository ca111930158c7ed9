#pragma once

#include "engine/base/random.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace luminars {
class Json;
}

namespace luminars::fuzz {

// A number at or near a limit, or a small one.
std::string AwkwardNumber(RandomGenerator& random);

// The text after a few random changes, some of which bring in words of the reader's own grammar.
std::string Mutate(std::string text, const std::vector<std::string>& words, RandomGenerator& random);

// A JSON document to be damaged. The damage is told as a list of edits, so that a finding is short however long the
// document is. Edits are joined by " ; ", and each is one of:
//
//     a.0.b=VALUE    a.0.b=@a.1.b (a copy of that value)    a.0.b=- (taken out)    #120=TEXT (in place of that byte)
class JsonSample {
public:
    explicit JsonSample(const std::string& json);

    std::string RandomEdits(RandomGenerator& random) const;
    // Nothing when an edit names a place that the document does not have.
    std::optional<std::string> Edited(const std::string& edits) const;

private:
    struct Span {
        // The start of the key, where the value has one.
        size_t entry = 0;
        size_t begin = 0;
        size_t end = 0;
    };

    void Write(const Json& json, const std::string& path, const std::string& field, size_t entry);
    std::string RandomEdit(RandomGenerator& random) const;

    std::string text;
    std::map<std::string, Span> spans;
    // The paths of each field. A field is drawn first, so that long lists do not take all the edits.
    std::map<std::string, std::vector<std::string>> fields;
};

} // namespace luminars::fuzz
