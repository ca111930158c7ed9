#pragma once

#include "engine/base/maths.h"
#include "engine/base/random.h"

#include <cassert>
#include <string>
#include <string_view>
#include <vector>

namespace luminars {

// The accessor name of each key: the key with only its letters, digits and underscores, and its first character in
// lower case; the others keep their case ("Port of Spain" gives portofSpain). A name that is taken gets a two-digit
// suffix counting from 01.
std::vector<std::string> AccessorNames(const std::vector<std::string_view>& keys);

// A table may name its accessors by a rule of its own.
using AccessorNaming = std::vector<std::string> (*)(const std::vector<std::string_view>& keys);

// A built-in table. Its rows are made on first use, never change and never move. A row's key is its `id`, or what its
// `Key()` returns; a table whose rows have neither is read by position only.
template <class Row>
class Sheet {
public:
    using Rows = std::vector<Row>;

    constexpr explicit Sheet(Rows (*build)(), AccessorNaming naming = AccessorNames) : build(build), naming(naming) {}
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    const Rows& All() const
    {
        if (rows.empty())
            rows = build();
        return rows;
    }

    auto begin() const { return All().begin(); }
    auto end() const { return All().end(); }
    int Length() const { return Count(All()); }

    const Row& operator[](int index) const
    {
        assert(HasIndex(All(), index));
        return All()[index];
    }

    // The nearest row for a position outside the table.
    const Row& Clamped(int index) const { return All()[Clamp(index, 0, Length() - 1)]; }

    // The first row with exactly this key, or null.
    const Row* Find(std::string_view key) const
    {
        for (const Row& row : All()) {
            if (KeyOf(row) == key)
                return &row;
        }
        return nullptr;
    }

    bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }

    // For keys written in the code, which must exist.
    const Row& Get(std::string_view key) const
    {
        const Row* row = Find(key);
        assert(row);
        return *row;
    }

    // Reaches every row, also one whose key an earlier row has.
    const Row* FindByAccessor(std::string_view name) const
    {
        if (accessors.empty()) {
            std::vector<std::string_view> keys;
            for (const Row& row : All())
                keys.push_back(KeyOf(row));
            accessors = naming(keys);
        }
        for (int index = 0; index < Length(); ++index) {
            if (accessors[index] == name)
                return &rows[index];
        }
        return nullptr;
    }

    const Row& Random() const { return luminars::Random::Pick(All()); }

    // A fresh set of the rows, apart from the table's own.
    Rows Build() const { return build(); }

private:
    static std::string_view KeyOf(const Row& row)
    {
        if constexpr (requires { row.Key(); })
            return row.Key();
        else
            return row.id;
    }

    Rows (*build)();
    AccessorNaming naming;
    mutable Rows rows;
    mutable std::vector<std::string> accessors;
};

} // namespace luminars
