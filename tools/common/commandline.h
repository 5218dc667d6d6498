// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// How the tools read the words after a command's name: QCommandLineParser takes the options
// ("--name VALUE" or "--name=VALUE", and flags such as --csv), and a wrong line is told by its
// first wrong word, so that a teacher sees the mistake where it was typed.
namespace commandline
{

// What the words of a command that are no option are.
enum class OtherWords {
    AreData,             // data as they stand, even with a leading dash: file names, negative levels
    AreRefused,          // nothing: every word must be an option or an option's value
    AreDataUnlessDashed, // data, but a word with a leading dash is an option, and an unknown one refused
};

// What a command takes. --help (also written -h) is always one of its flags.
struct Grammar {
    QStringList flags;        // options without a value, named without their dashes: "csv"
    QStringList valueOptions; // options with a value: "from" for --from
    OtherWords otherWords = OtherWords::AreData;
};

struct Reading {
    enum class Fault {
        None,
        Refused,      // a word that is no option of the command, or a flag given a value
        MissingValue, // the line ends where an option's value should follow
    };

    bool help = false;
    QStringList flags;                               // the flags given, without their dashes
    std::vector<std::pair<QString, QString>> values; // each option and its value, in the order typed
    QStringList data;                                // the other words, in their order
    Fault fault = Fault::None;
    QString faultyWord; // the first wrong word as typed; values and data hold what came before it
};

// Reads a command's words. The flags and --help count wherever they stand, even where an option
// expects its value, and are taken only as spelled ("-h" is help, "--h" or "-help" are not).
Reading read(const QStringList &words, const Grammar &grammar);

} // namespace commandline
