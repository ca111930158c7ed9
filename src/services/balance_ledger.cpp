/*
 * Sorts balance changes into those the backend can be told outright and those that must first be
 * merged with a loaded balance.
 */
#include "services/balance_ledger.h"

#include "engine/base/maths.h"

#include <algorithm>

namespace luminars {

void BalanceLedger::Record(CurrencyType type, int amount)
{
    // Match energy is never read back, so the profile's is all there is to know.
    const bool isBackendBalanceKnown = type == CurrencyType::MR || (type != CurrencyType::EC && !account.empty());
    // An unconfirmed currency needs no amount, since its whole balance will be sent.
    if (isBackendBalanceKnown || unconfirmed.contains(type))
        unconfirmed.insert(type);
    else
        unmerged[type] = SaturatingAdd(unmerged[type], amount);
}

int BalanceLedger::Reconcile(CurrencyType type, int profileBalance, int backendBalance)
{
    // Taken out whichever way this ends, so a change is merged at most once.
    const auto change = unmerged.extract(type);
    if (unconfirmed.contains(type))
        return profileBalance;
    if (!change)
        return backendBalance;
    unconfirmed.insert(type);
    // With 100 loaded, a change of -30 gives 70; with 20 loaded it gives 0.
    return std::max(0, SaturatingAdd(backendBalance, change.mapped()));
}

void BalanceLedger::CarryOverTo(const std::string& newAccount)
{
    account = newAccount;
    unconfirmed.insert(backendCurrencies.begin(), backendCurrencies.end());
    unmerged.clear();
}

} // namespace luminars
