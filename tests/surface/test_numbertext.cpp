// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The one reading of a text holding a number, and the conversion of numbers and such texts to 32
// bits that the game panel and the shell share.
#include "numbertext.h"

#include "checked.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

namespace {

struct ReadCase {
    const char* text;
    std::optional<double> expected;
};

class ReadNumberText : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberText, TakesDecimalNumbersOnlyWithWhiteSpaceAround) {
    const std::optional<double> read = surface::ReadNumber(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(read, GetParam().expected) << GetParam().text;
}

constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadNumberText,
    ::testing::Values(
        // Taken: sign, digits, point on either side, exponent, any white space around.
        ReadCase{"16", 16}, ReadCase{"+5", 5}, ReadCase{"-12", -12}, ReadCase{".5", 0.5}, ReadCase{"9.", 9},
        ReadCase{"1e3", 1000}, ReadCase{"2.5E+1", 25}, ReadCase{"15e-1", 1.5}, ReadCase{"007", 7},
        ReadCase{"  30 ", 30}, ReadCase{"\t12\n", 12}, ReadCase{"\u00a08", 8},
        // Out of the double's range: the infinity of the sign, or zero.
        ReadCase{"1e999", kInf}, ReadCase{"-1e999", -kInf}, ReadCase{"1e-999", 0},
        ReadCase{"1e99999999999999999999", kInf},
        // Refused.
        ReadCase{"", std::nullopt}, ReadCase{"   ", std::nullopt}, ReadCase{"ten", std::nullopt},
        ReadCase{"1,5", std::nullopt}, ReadCase{"1 000", std::nullopt}, ReadCase{"0x10", std::nullopt},
        ReadCase{"1e", std::nullopt}, ReadCase{"1e+", std::nullopt}, ReadCase{"e5", std::nullopt},
        ReadCase{"1 2", std::nullopt}, ReadCase{"--1", std::nullopt}, ReadCase{"+", std::nullopt},
        ReadCase{".", std::nullopt}, ReadCase{"inf", std::nullopt}, ReadCase{"nan", std::nullopt},
        ReadCase{"12\n3", std::nullopt}, ReadCase{"\uff11\uff12", std::nullopt},
        ReadCase{"\u0661\u0662", std::nullopt}));

// A player whose locale writes a comma for the decimal point still has "2.5" read as 2.5, and
// "2,5" refused.
TEST(ReadNumberLocale, IsTheSameInEveryLocale) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(surface::ReadNumber(QStringLiteral("2.5")), 2.5);
    EXPECT_EQ(surface::ReadNumber(QStringLiteral("2,5")), std::nullopt);
    QLocale::setDefault(before);
}

struct ToLongCase {
    QVariant value;
    int32_t expected;
};

class ToLongNumber : public ::testing::TestWithParam<ToLongCase> {};

TEST_P(ToLongNumber, ConvertsToThirtyTwoBitsHalvesToEven) {
    EXPECT_EQ(surface::ToLong(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ToLongNumber,
    ::testing::Values(ToLongCase{7, 7}, ToLongCase{-7, -7}, ToLongCase{2.5, 2}, ToLongCase{3.5, 4},
                      ToLongCase{-2.5, -2}, ToLongCase{2.51, 3}, ToLongCase{true, -1}, ToLongCase{false, 0},
                      ToLongCase{QVariant::fromValue<qulonglong>(2147483647ULL), 2147483647},
                      ToLongCase{"16", 16}, ToLongCase{"  30\t", 30}, ToLongCase{"+5", 5},
                      ToLongCase{"-12", -12}, ToLongCase{"0.5", 0}, ToLongCase{"1.5", 2}, ToLongCase{".5", 0},
                      ToLongCase{"9.", 9}, ToLongCase{"1e3", 1000}, ToLongCase{"2.5E+1", 25},
                      ToLongCase{"15e-1", 2}, ToLongCase{"1e-999", 0},
                      ToLongCase{"-2147483648", -2147483647 - 1}, ToLongCase{"2147483647.4", 2147483647},
                      ToLongCase{"-2147483648.5", -2147483647 - 1}, ToLongCase{QByteArray("40"), 40}));

class ToLongNotANumber : public ::testing::TestWithParam<QVariant> {};

TEST_P(ToLongNotANumber, IsAnInvalidArgument) {
    EXPECT_THROW(surface::ToLong(GetParam()), std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(Values, ToLongNotANumber,
                         ::testing::Values(QVariant(), QVariant(""), QVariant("   "), QVariant("ten"),
                                           QVariant("1,5"), QVariant("0x10"), QVariant("1e"), QVariant("1 2"),
                                           QVariant("--1"), QVariant("+"), QVariant("."), QVariant("inf"),
                                           QVariant("nan"), QVariant(QDate(2024, 1, 1))));

class ToLongOutOfRange : public ::testing::TestWithParam<QVariant> {};

TEST_P(ToLongOutOfRange, IsAnOverflow) { EXPECT_THROW(surface::ToLong(GetParam()), fuse::OverflowError); }

INSTANTIATE_TEST_SUITE_P(Values, ToLongOutOfRange,
                         ::testing::Values(QVariant("2147483648"), QVariant("2147483647.5"),
                                           QVariant("-2147483649"), QVariant("1e999"), QVariant(3e9),
                                           QVariant::fromValue<qlonglong>(1LL << 40),
                                           QVariant::fromValue<qulonglong>(1ULL << 31)));

}  // namespace
