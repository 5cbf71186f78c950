// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "cli/safe_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

namespace mus39::cli {
namespace {

// Fills a temporary file next to the target and renames it into place, or writes straight to a
// device. Both the real write and the advance check sort out devices first and then go through
// temporaryBeside. Whoever receives the temporary name owns that file and has to rename or remove
// it.
Refusal cannotWrite(const std::string& target, std::string why) {
    return Refusal{.kind = RefusalKind::kCannotWrite, .text = target, .detail = std::move(why)};
}

// Reads errno, so it must be called before any clean-up that could overwrite the value.
Refusal systemFailure(const std::string& target) {
    return cannotWrite(target, std::strerror(errno));
}

bool isDevice(const std::string& target) {
    std::error_code ec;
    const auto status = std::filesystem::status(target, ec);
    // A target that does not exist yet is no device, so it takes the ordinary route through a
    // temporary file.
    return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status) &&
           !std::filesystem::is_directory(status);
}

}  // namespace

std::variant<std::string, Refusal> temporaryBeside(const std::string& target, Language l) {
    std::error_code ec;
    const auto status = std::filesystem::status(target, ec);
    if (std::filesystem::is_directory(status)) {
        return cannotWrite(target, std::string(text(l, Msg::kReasonFolder)));
    }
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        return cannotWrite(target, std::string(text(l, Msg::kReasonNotAFile)));
    }
    // mkstemp overwrites the six X in place, so it needs this writable copy. Sharing the target's
    // folder matters because rename does not work across file systems.
    std::string temporary = target + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        return systemFailure(target);
    }
    // The mask can be read only by setting it, so the second call puts it back. With a mask of 022
    // the file gets 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);  // as an ordinary new file, not mkstemp's 0600
    ::close(fd);
    return temporary;
}

std::optional<Refusal> replaceTarget(const std::string& temporary, const std::string& target) {
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        Refusal failure = systemFailure(target);
        std::remove(temporary.c_str());
        return failure;
    }
    return std::nullopt;
}

std::optional<Refusal> writeFileSafely(const std::string& target, const std::string& content,
                                       Language l) {
    if (isDevice(target)) {
        std::ofstream device(target, std::ios::binary);
        device << content;
        // Small writes can wait in the buffer until here; without the flush, the test below could
        // miss a failed one.
        device.flush();
        return device ? std::nullopt : std::optional(systemFailure(target));
    }
    auto made = temporaryBeside(target, l);
    if (auto* failure = std::get_if<Refusal>(&made)) {
        return std::move(*failure);
    }
    const std::string& temporary = std::get<std::string>(made);
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file << content;
    // Closed before the test, since the last buffered bytes may fail only now, and the rename must
    // not happen if they do.
    file.close();
    if (!file) {
        Refusal failure = systemFailure(target);
        std::remove(temporary.c_str());
        return failure;
    }
    return replaceTarget(temporary, target);
}

std::optional<Refusal> unwritable(const std::string& target, Language l) {
    if (isDevice(target)) {
        return std::nullopt;
    }
    auto made = temporaryBeside(target, l);
    if (auto* failure = std::get_if<Refusal>(&made)) {
        return std::move(*failure);
    }
    std::remove(std::get<std::string>(made).c_str());
    return std::nullopt;
}

}  // namespace mus39::cli
