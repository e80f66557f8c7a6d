// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Texts for the in-memory targets: fuzzer bytes read as the store and the widgets would hand
// them on (UTF-8, invalid sequences replaced).
#pragma once

#include "fuzz_check.h"

#include <QString>

#include <fuzzer/FuzzedDataProvider.h>

#include <string>

namespace fuzzsupport {

inline QString Utf8(const std::string& bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

inline QString TextOf(FuzzedDataProvider& in, size_t maxLength) {
    return Utf8(in.ConsumeRandomLengthString(maxLength));
}

}  // namespace fuzzsupport
