// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// Writing the command's files so that a failure never leaves a target half-written: the work goes
// into a file beside the target, which is renamed over it only once complete. Anything already at
// the target that is not a regular file is refused, except that a device (a terminal, a pipe,
// /dev/null) may be written in place where asked: renaming over it would replace the device.

#include <optional>
#include <string>
#include <variant>

#include "cards/refusal.h"
#include "report/words/catalogue.h"

namespace mus39::cli {

// Each failure is the refusal kCannotWrite of the target (text) with why (detail); the caller
// names the option that gave the target.

// An empty file beside the target for the work in progress, with an ordinary new file's
// permissions, or why not: the target is a folder, or something other than a regular file.
std::variant<std::string, Refusal> temporaryBeside(const std::string& target, Language language);

// The finished work renamed over the target; the temporary file is removed if that fails.
std::optional<Refusal> replaceTarget(const std::string& temporary, const std::string& target);

// content to target, through a file beside it; a device at the target is written in place.
std::optional<Refusal> writeFileSafely(const std::string& target, const std::string& content,
                                       Language language);

// Why writeFileSafely could not write the target, found before a long work rather than after it
// (a file beside the target is made and removed); none when it could, as far as can be known.
std::optional<Refusal> unwritable(const std::string& target, Language language);

}  // namespace mus39::cli
