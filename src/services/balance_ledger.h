#pragma once

#include "core/currency_type.h"
#include "engine/base/fields.h"

#include <array>
#include <map>
#include <set>
#include <string>

namespace luminars {

// How the profile's balances stand against the backend's. It is saved with them, so the two always fit.
//
// The backend is told whole balances, which is harmless to repeat, but only right if the profile knew the backend's
// balance when it changed its own. It does not know it before the first load, and never for event tokens, which
// refill there. Such a change is first merged with a loaded balance, and the sum is what the backend is told.
struct BalanceLedger {
    static constexpr std::array backendCurrencies = {CurrencyType::CR, CurrencyType::GD, CurrencyType::MR,
                                                     CurrencyType::EE, CurrencyType::EC};

    // The profile's balance has changed by this amount.
    void Record(CurrencyType type, int amount);
    // The balance that the profile should hold, now that the backend's has been loaded.
    int Reconcile(CurrencyType type, int profileBalance, int backendBalance);
    // Makes the profile's balances those of this account, whatever it holds now.
    void CarryOverTo(const std::string& newAccount);

    bool IsSettled() const { return unconfirmed.empty() && unmerged.empty(); }
    bool IsSettled(CurrencyType type) const { return !unconfirmed.contains(type) && !unmerged.contains(type); }

    // The account that the balances belong to; empty before the first load.
    std::string account;
    // Balances that the backend has still to accept. No load replaces them.
    std::set<CurrencyType> unconfirmed;
    // Changes that wait for a load.
    std::map<CurrencyType, int> unmerged;

    bool operator==(const BalanceLedger&) const = default;
    FIELDS(BalanceLedger, account, unconfirmed, unmerged)
};

} // namespace luminars
