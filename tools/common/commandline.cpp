// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandline.h"

#include <QCommandLineParser>

#include <map>

namespace commandline
{

namespace
{

const QString kHelp = QStringLiteral("help");
const QString kEndOfOptions = QStringLiteral("--");

void configure(QCommandLineParser &parser, const Grammar &grammar)
{
    // A single dash with letters would name short options, and the tools have none, so "-from"
    // is refused rather than taken for --from.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    parser.addOption(QCommandLineOption(kHelp));
    for (const QString &flag : grammar.flags)
        parser.addOption(QCommandLineOption(flag));
    for (const QString &option : grammar.valueOptions)
        parser.addOption(QCommandLineOption(option, QString(), QStringLiteral("value")));
}

// The word spelled as an option of the list: "--from" for "from".
bool spells(const QString &word, const QStringList &names)
{
    return word.startsWith(kEndOfOptions) && names.contains(word.mid(2));
}

void take(const QCommandLineParser &parser, const Grammar &grammar, Reading &reading)
{
    reading.help = parser.isSet(kHelp);
    reading.flags.clear();
    for (const QString &flag : grammar.flags)
        if (parser.isSet(flag))
            reading.flags << flag;
    // The parser keeps each option's values apart and the names in the order found: together
    // they give the pairs in the order typed, so a later value is checked after an earlier one.
    reading.values.clear();
    std::map<QString, qsizetype> used;
    for (const QString &name : parser.optionNames())
        if (grammar.valueOptions.contains(name))
            reading.values.emplace_back(name, parser.values(name).at(used[name]++));
    reading.data = parser.positionalArguments();
}

} // namespace

Reading read(const QStringList &words, const Grammar &grammar)
{
    // The flags go first, where no option waits for a value; the parser skips the first word as
    // the program's name.
    QStringList head{QString()};
    QStringList rest;
    for (const QString &word : words) {
        if (word == QLatin1String("-h") || word == QLatin1String("--help"))
            head << QStringLiteral("--help");
        else if (spells(word, grammar.flags))
            head << word;
        else
            rest << word;
    }

    Reading reading;
    if (grammar.otherWords == OtherWords::AreData) {
        QCommandLineParser parser;
        configure(parser, grammar);
        parser.parse(head + QStringList{kEndOfOptions} + rest);
        take(parser, grammar, reading);
        return reading;
    }

    // The line is read a word longer each time, so that the first word the parser does not take
    // is the one named, whatever follows it.
    bool valueFollows = false; // the last word read was an option whose value is the next word
    for (qsizetype length = 0; length <= rest.size(); ++length) {
        QCommandLineParser parser;
        configure(parser, grammar);
        const bool parsed = parser.parse(head + rest.first(length));
        const QString word = length > 0 ? rest.at(length - 1) : QString();
        const bool isValue = valueFollows;
        valueFollows = false;
        if (!parsed) {
            // Only an option spelled in full can be short of a value here: the word before was
            // read, and a value is taken whatever it looks like.
            if (spells(word, grammar.valueOptions) && length < rest.size()) {
                valueFollows = true;
                continue;
            }
            reading.fault =
                spells(word, grammar.valueOptions) ? Reading::Fault::MissingValue : Reading::Fault::Refused;
            reading.faultyWord = word;
            return reading;
        }
        // "--" would end the options; no command of the tools takes it as such.
        const bool endsOptions = word == kEndOfOptions && !isValue;
        const bool newData = parser.positionalArguments().size() > reading.data.size();
        const bool dataRefused = grammar.otherWords == OtherWords::AreRefused || word.startsWith(u'-');
        if (endsOptions || (newData && dataRefused)) {
            reading.fault = Reading::Fault::Refused;
            reading.faultyWord = word;
            return reading;
        }
        take(parser, grammar, reading);
    }
    return reading;
}

} // namespace commandline
