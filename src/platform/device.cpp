/*
 * Gives the device a lasting random id and passes sharing and links on to the functions the host
 * supplied. The constructor loads the id or makes one, and it then stays the same for the life of
 * the object. Links pass a check of their scheme and characters before the host sees them.
 */
#include "platform/device.h"

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "platform/secrets.h"

#include <algorithm>

namespace luminars::platform {
namespace {

std::string LoadOrMakeId(const std::filesystem::path& file)
{
    if (file.empty())
        return MakeSecret();
    if (Files::Exists(file)) {
        const std::string stored = Trim(Files::Read(file).value_or(""));
        if (stored.size() == secretLength)
            return {stored.begin(), stored.end()};
        Log::Warning("The device id is damaged, so this device starts a new account");
        // The damaged file is moved away rather than overwritten, so its content is not lost when
        // the new id is written below.
        Files::MoveAside(file);
    }

    const std::string id = MakeSecret();
    // A failed write does not stop the game: the new id serves for this run, but the next run will
    // not find it.
    if (const Status status = Files::Replace(file, id); !status)
        Log::Error("Could not store the device id: {}", status.error);
    using std::filesystem::perms;
    std::error_code ignored;
    std::filesystem::permissions(file, perms::owner_read | perms::owner_write, ignored);
    return id;
}

bool IsSafeLink(const std::string& url)
{
    const std::string lower = ToLower(url);
    const bool hasKnownScheme =
        lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:");
    return hasKnownScheme && std::ranges::none_of(url, [](unsigned char byte) { return byte < ' '; });
}

} // namespace

Device::Device(const std::filesystem::path& idFile, HostFunctions hostFunctions)
    : id(LoadOrMakeId(idFile)), host(std::move(hostFunctions))
{
}

void Device::Share(const std::string& text)
{
    Invoke(host.copyToClipboard, text);
    OnShared.Raise(text);
}

bool Device::OpenLink(const std::string& url) const
{
    if (!IsSafeLink(url)) {
        Log::Warning("Not opening \"{}\": only http, https and mailto links are opened", url);
        return false;
    }
    // With no openUrl function the answer is false, the same as for a link that the host could not
    // open.
    return host.openUrl && host.openUrl(url);
}

} // namespace luminars::platform
