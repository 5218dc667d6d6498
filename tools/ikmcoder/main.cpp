// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// ikmcoder: the ИКМ-30 coder over its whole range, for handouts and exam questions.
//
//   ikmcoder encode LEVEL...         the code word of each level, told as the lab tells it
//   ikmcoder characteristic|error|snr|signal [options] [--csv]
//                                    the data behind each chart of the quantisation explorer
//   ikmcoder variants [--built-in] [--csv]
//                                    the teacher's variants with what each level codes into
//   ikmcoder sound IN.wav|--tone HZ --law LAW --level DBM0 --out OUT.wav [--error]
//                                    a piece of sound through a coder, as the explorer plays it

#include "base/labsettings.h"
#include "coder/codermodel.h"
#include "coder/numtext.h"
#include "coder/quantisation.h"
#include "coder/variants.h"
#include "common/alignedtable.h"
#include "common/commandline.h"
#include "common/console.h"
#include "narration/sentences.h"
#include "sound/coders.h"
#include "sound/companding.h"
#include "sound/signal.h"
#include "sound/wav.h"

#include "base/ioerror.h"

#include <QSaveFile>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

namespace
{

// Runs the coder's calculations from a command line: the first word picks a function from a table,
// which reads the remaining words, has the numbers worked out elsewhere and prints a table, a
// narration or an SNR. Most table commands share one path: help is looked for first, then option
// values are written through pointers into the caller's variables, then the table is made from
// those. The result of the chosen function is the process's exit status: 2 for a line the command
// cannot take, 1 for an unreadable level or a file that fails. Errors go to the standard error, so
// redirected output holds results only.
enum ExitCode { Ok = 0, Failed = 1, Usage = 2 };

using console::err;
using console::out;
using console::print;

// This and the other help texts hold Cyrillic letters as UTF-8 bytes, so they have to pass through
// QString::fromUtf8 before printing. The command list here is written by hand and does not follow
// kCommands by itself.
const char *const kGeneralHelp = R"(ikmcoder: the coder of the ИКМ-30 coder lab over its whole range

Usage:
  ikmcoder encode [--csv] LEVEL...   code each LEVEL (у.е.) into its code word
  ikmcoder characteristic [--law a|mu] [--csv]
                                     the output code against the input level
  ikmcoder error [--law a|mu] [--csv]
                                     the quantisation error and the segment's step
  ikmcoder snr [options] [--csv]     protection from quantisation noise of a sine tone
  ikmcoder signal [options] [--csv]  a sampled sine with its code words
  ikmcoder variants [--built-in] [--csv]
                                     the variants of the hand calculation
  ikmcoder sound IN.wav|--tone HZ --law LAW --level DBM0 --out OUT.wav [--error]
                                     a piece of sound through a coder, with its SNR
  ikmcoder COMMAND --help            help on one command

Numbers are written with a decimal comma or a full stop ("171,5" or "171.5").
With --csv a command prints its table as CSV for a spreadsheet, with a header
row: UTF-8 with a byte order mark, ";" between cells, numbers with a decimal
comma, CR LF after every row. It is exactly the data the quantisation explorer
window shows and exports: "ikmcoder error --csv > error.csv" opens with a double
click. Without --csv, encode tells each level in a paragraph, in the lab's
Russian words, and the other commands print their table in aligned columns.
)";

// A worked case of the rule told here: with a reference of 168 and a step of 8, the level 171
// decodes to 168 + 4 = 172 and the error is 172 - 171 = 1. For -171 the signs turn over: -172 and
// -1.
const char *const kEncodeHelp = R"(Usage: ikmcoder encode [--csv] LEVEL...

Codes every LEVEL in conventional units (у.е.) by successive weighing, as the lab
does: P1 is the sign (1 for 0 and above), P2..P8 are set on trial one by one and
kept when |LEVEL| is not below the reference signal. For each level it states the
code word, the segment and its step, the reference signal, the decoded level
(reference plus half the step, with the sign) and the error of the codec (decoded
level minus LEVEL). Levels beyond the limiting threshold 2048 у.е. overload the
coder. A negative level may follow "--" or stand on its own ("-171").
Without --csv each level is told in a paragraph, in the lab's Russian words;
with --csv the same numbers are one row of a table per level.
)";

// The overload point 8159/4 is 2039.75 у.е., a little inside the range of 2048, so the outermost
// levels of the µ-law table lie beyond it.
const char *const kCharacteristicHelp = R"(Usage: ikmcoder characteristic [--law a|mu] [--csv]

The staircase of the 13-segment coder over -2048..+2048 у.е.: two rows per code
word, where its interval of input levels begins and where it ends, in the order of
the output code from 01111111 (-127) to 11111111 (+127); with the smooth A-law
curve (A = 87.6) at the same levels, scaled so that 2048 у.е. gives 128.
With --law mu the same for the G.711 µ-law coder (µ = 255) over the same range,
its overload point 8159/4 у.е. (the code word is its sign, segment and step, as
the A-law's), with the smooth µ-law curve scaled so that this point gives 128.
)";

const char *const kErrorHelp = R"(Usage: ikmcoder error [--law a|mu] [--csv]

The error of the codec (decoded level minus input) at the ends of every code
word's interval over -2048..+2048 у.е., with the quantisation step of the segment;
with --law mu, of the G.711 µ-law coder over the same range.
)";

// The defaults stated here are the initial values in snr() and must change with them. By the
// formula a tone of 0 dBm0 has an amplitude of about 1427 у.е., and one of 6 dBm0 about 2847, so
// the default curve runs on into overload.
const char *const kSnrHelp = R"(Usage: ikmcoder snr [--law a|mu] [--from DBM0] [--to DBM0] [--step DB] [--csv]

The signal-to-quantisation-noise ratio, 10*log10(sum x^2 / sum (x - x')^2), of a
1020 Hz sine sampled at 8000 per second (8000 samples, phase 0.1 rad) for levels
from --from to --to dBm0 (default -70 to 6) in steps of --step dB (default 1), for
the ИКМ-30 coder, a uniform 8-bit quantiser (step 16 у.е.) and a uniform 12-bit one
(step 1 у.е.) over -2048..+2048 у.е. The amplitude of a tone of L dBm0 is
2048 * 10^((L - 3.14)/20) у.е. With --law mu the first column is the G.711 µ-law
coder's over the same range.
)";

// The rounding matters at the zeros of the sine: in floating point sin(pi) comes out near 1.2e-16,
// and a tiny remainder below zero would otherwise be coded with the negative sign. The limits in
// this text are enforced by the option list in signal().
const char *const kSignalHelp =
    R"(Usage: ikmcoder signal [--amplitude U] [--frequency F] [--duration MS] [--phase RAD] [--csv]

A sine U*sin(2*pi*F*t + RAD) sampled at 8000 per second for MS milliseconds: every
sample with its code word, code, segment, reference signal, decoded level and error.
Levels are rounded to 1e-9 у.е. before they are coded and printed with all their
decimals, so a zero of the sine is 0 and a printed level codes into its word.
Defaults: U = 1000 у.е. (up to 9999, beyond 2048 the coder overloads), F = 1000 Hz
(above 0, up to 4000), MS = 2 (up to 100), RAD = 0.
)";

const char *const kVariantsHelp = R"(Usage: ikmcoder variants [--built-in] [--csv]

The variants a teacher hands out for the hand calculation of the lab work, one
row each: the variant's number and level, then what the lab codes the level
into (code word, code, segment, step, reference signal, decoded level and the
error of the codec), the teacher's key to the students' answers. The variants
are the ones the program uses: the [variants] of the department's ikm30.ini
(the working directory's file, otherwise the system's), or without them the
thirty built in; --built-in prints the built-in ones whatever the settings say.
Problems of the settings file are told on the standard error.
)";

// The ranges are spelled out here but checked against the constants of the sound namespace, so the
// two have to agree. At the highest level, 3 dBm0, the formula gives a sine of about 2015 у.е.,
// still under the limit of 2048.
const char *const kSoundHelp =
    R"(Usage: ikmcoder sound IN.wav|--tone HZ --law LAW --level DBM0 --out OUT.wav [--error]

Codes a piece of sound sample by sample, as the sound tab of the explorer plays
it, writes the decoded piece (or with --error the error alone: decoded minus
original, at the same scale) to OUT.wav and prints the SNR of the piece,
10*log10(sum x^2 / sum (x - x')^2) in dB. IN.wav is a 16-bit PCM WAV file of any
rate, mono or stereo (up to 60 s), taken as the mean of its channels and brought
to 8000 Hz; --tone HZ is instead a sine of HZ (300 to 3400) lasting 3 s. The
piece is scaled to --level DBM0 (-60 to 3): a sine to the amplitude
2048 * 10^((DBM0 - 3.14)/20) у.е., any other sound to the mean power of that
sine; 16-bit full scale is the coder's limit 2048 у.е. LAW is a (the lab's
13-segment A-law coder), mu (G.711 µ-law), u8 or u12 (uniform 8 or 12 bits over
-2048..+2048 у.е.). OUT.wav is 8000 Hz, 16 bits, mono: the bytes the explorer
saves.
)";

// A number as a teacher types it on a command line: decimal comma or full stop.
std::optional<double> readNumber(const QString &text)
{
    // The text is tried as it stands first, which covers the decimal comma.
    if (auto value = numtext::read(text))
        return value;
    // A second reading is given only to text with exactly one full stop and no comma: "171.5" is
    // retried as "171,5", while "1.2.3" and "1.000,5" are not rewritten, as their meaning would be
    // a guess.
    if (text.count(QLatin1Char('.')) == 1 && !text.contains(QLatin1Char(',')))
        return numtext::read(QString(text).replace(QLatin1Char('.'), QLatin1Char(',')));
    // Empty means "not a number"; the callers word the message, since only they know which option
    // or level it was.
    return std::nullopt;
}

const QString kCsv = QStringLiteral("csv");

void printTable(const quantisation::Table &table, bool csv)
{
    // The CSV is already encoded, with its own row ends, so it goes out as bytes and must not pass
    // through the text path below.
    if (csv)
        console::printBytes(stdout, quantisation::csv(table));
    else // every cell is a number or a code word: right-aligned, so the digits stand in columns
        print(stdout,
              console::alignedTable(table.header, QList<QStringList>(table.rows.begin(), table.rows.end()),
                                    QList<console::Align>(table.header.size(), console::Align::Right)));
}

// A number option of a table command, and the range it takes.
struct Option {
    QString name; // without its dashes: "from" for --from
    // Points at the caller's variable, which has to outlive the reading. It holds the default
    // beforehand and keeps it when the option is not given.
    double *value;
    double lowest;
    double highest;
    // When false, the lowest value itself is refused, as for a frequency that must be above 0. The
    // highest value is allowed in either case.
    bool lowestIncluded;
};

// The coder an option --law names: a and mu for the tables, also u8 and u12 for sound.
struct LawOption {
    // Null means that the command takes no --law: the option then stays out of the grammar and is
    // refused as unknown.
    sound::Law *value = nullptr;
    bool uniformToo = false;
};

// Writes through law.value only when the name is accepted, so a refusal leaves the caller's choice
// as it was. The pointer must not be null here.
bool readLaw(const QString &command, const QString &text, const LawOption &law)
{
    // The names are compared exactly, so "A" is not taken for "a".
    const std::pair<const char *, sound::Law> names[] = {{"a", sound::Law::Alaw},
                                                         {"mu", sound::Law::Mulaw},
                                                         {"u8", sound::Law::Uniform8},
                                                         {"u12", sound::Law::Uniform12}};
    for (const auto &[name, value] : names) {
        if (text != QLatin1String(name))
            continue;
        // A real law that this command does not offer leaves the loop and gets the same message as
        // an unknown name: "u8" given to characteristic is answered with "must be a or mu".
        if (!law.uniformToo && value != sound::Law::Alaw && value != sound::Law::Mulaw)
            break;
        *law.value = value;
        return true;
    }
    err(QStringLiteral("ikmcoder %1: --law must be %2, not \"%3\"")
            .arg(command, law.uniformToo ? QStringLiteral("a, mu, u8 or u12") : QStringLiteral("a or mu"),
                 text));
    return false;
}

const QString kLaw = QStringLiteral("law");

// Reads a table command's options into their values, --law too where `law` takes it. A wrong line
// is told by its first wrong word: an unknown option, a missing value, or a value that is no number
// or out of its range.
bool readOptions(const QString &command, const QStringList &args, const std::vector<Option> &options,
                 bool &csv, const LawOption &law = {})
{
    // The table commands have no use for words outside their options, so a stray word counts as a
    // fault.
    commandline::Grammar grammar{{kCsv}, {}, commandline::OtherWords::AreRefused};
    for (const Option &o : options)
        grammar.valueOptions << o.name;
    // Adding the name only with a target to write to is what keeps readLaw from being called with
    // a null pointer.
    if (law.value)
        grammar.valueOptions << kLaw;
    const commandline::Reading line = commandline::read(args, grammar);
    csv = line.flags.contains(kCsv);
    // The values are those typed before the first wrong word, and they are checked before the
    // fault is looked at, so the earlier of two mistakes is told: "--from x --bad" complains about
    // x. An option given twice is checked twice, and the later value stays.
    for (const auto &[name, text] : line.values) {
        // --law is not among `options`, so it must be dealt with before the search below.
        if (name == kLaw) {
            if (!readLaw(command, text, law))
                return false;
            continue;
        }
        // The search cannot come up empty: the grammar admits only the names in `options` and
        // --law, which is handled above. The capture gives the structured binding a name of its
        // own because a C++17 lambda cannot capture one directly.
        const Option &o = *std::find_if(options.begin(), options.end(),
                                        [&name = name](const Option &option) { return option.name == name; });
        const QString spelled = QStringLiteral("--") + name;
        const std::optional<double> value = readNumber(text);
        if (!value) {
            err(QStringLiteral("ikmcoder %1: %2: \"%3\" is not a number").arg(command, spelled, text));
            return false;
        }
        // For --frequency, with 0 excluded and 4000 as the top, 0 is answered with "must be above
        // 0 and at most 4000", while 4000 passes.
        if (*value > o.highest || *value < o.lowest || (!o.lowestIncluded && *value == o.lowest)) {
            err(QStringLiteral("ikmcoder %1: %2 must be %3 %4 and at most %5, not %6")
                    .arg(command, spelled,
                         o.lowestIncluded ? QStringLiteral("at least") : QStringLiteral("above"),
                         numtext::general(o.lowest, 15), numtext::general(o.highest, 15), text));
            return false;
        }
        *o.value = *value;
    }
    // Reached only when the values read so far were all good, so what is left to tell is the word
    // at which the reading stopped.
    switch (line.fault) {
    case commandline::Reading::Fault::None:
        return true;
    case commandline::Reading::Fault::MissingValue:
        err(QStringLiteral("ikmcoder %1: %2 needs a value").arg(command, line.faultyWord));
        return false;
    case commandline::Reading::Fault::Refused:
        break;
    }
    // An option given as "--name=VALUE" is named without its value.
    QString word = line.faultyWord;
    // "--csv=1" is named as "--csv", while a stray word such as "a=b" has no leading dashes and is
    // shown whole.
    if (word.startsWith(QLatin1String("--")))
        word = word.section(QLatin1Char('='), 0, 0);
    err(QStringLiteral("ikmcoder %1: unknown option \"%2\" (see \"ikmcoder %1 --help\")").arg(command, word));
    return false;
}

// The narration of one coded level, in the words of the lab's result and error analysis.
QStringList encodeLines(double level)
{
    // One coding supplies the word, segment, step, reference and decoded level below, so the
    // sentences cannot contradict each other.
    const quantisation::Coded c = quantisation::encode(level);
    const QChar Q = QLatin1Char('"');
    const QString word = c.codeWord();
    const QString levelText = numtext::general(level, 15);
    // The sign bit, 1 for a level of 0 and above. It also decides the sign of the correction told
    // below.
    const int p1 = c.bits[0];
    const QString segment = QString::number(c.segment);
    // The word is told in three parts: one sign bit, three segment bits, then the remaining level
    // bits in a sentence from the narration code. For "11000101" the first two are "1" and "100".
    // The correction is half the step with the level's sign: a step of 8 is told as 4 for p1 = 1
    // and as -4 for p1 = 0.
    QStringList lines{
        QStringLiteral("Uотсчета=") + levelText + QStringLiteral("у.е.: кодовая комбинация ") + Q + word + Q +
            QLatin1Char('.'),
        QStringLiteral("  Р1=") + Q + word.mid(0, 1) + Q + QStringLiteral(" - знак отсчета (отсчет ") +
            narration::signWord(p1) + QStringLiteral(")."),
        QStringLiteral("  Р2,Р3,Р4=") + Q + word.mid(1, 3) + Q +
            QStringLiteral(" - двоичный код сегмента (сегмент №") + segment +
            QStringLiteral(", шаг квантования ") + QString::number(c.quantStep) + QStringLiteral("у.е.)."),
        QStringLiteral("  ") + narration::levelBitsSentence(c.bits, c.segment),
        QStringLiteral("  Кодовой комбинации соответствует эталонный сигнал Uэ.с.=") +
            QString::number(c.reference) +
            QStringLiteral("у.е.; при декодировании прибавление корректирующего эталона (") +
            numtext::general((p1 ? 1.0 : -1.0) * c.quantStep / 2.0, 4) + QStringLiteral("у.е.) даст Uэ.с.=") +
            numtext::general(c.decoded, 6) + QStringLiteral("у.е."),
        QStringLiteral("  Ошибка квантования, внесенная кодеком (кодером и декодером), составит ") +
            numtext::general(c.decoded - level, 6) + QStringLiteral("у.е."),
    };
    // Strictly above the limit, on either side of zero: a level of exactly the limit gets no
    // overload sentence. The 2048 in the sentence is plain text and has to agree with
    // coder::kLimit.
    if (std::fabs(level) > coder::kLimit)
        lines << QStringLiteral("  Произошла перегрузка кодера: уровень отсчета превысил порог ограничения "
                                "Uогр.=2048у.е., к ошибке квантования прибавилась ошибка ограничения.");
    return lines;
}

int encode(const QStringList &words)
{
    // AreData lets "-171" through as a level. The price is that a misspelt option arrives as data
    // too and is then refused as "not a level". This mode reports no fault, so line.fault is not
    // looked at.
    commandline::Reading line = commandline::read(words, {{kCsv}, {}, commandline::OtherWords::AreData});
    if (line.help) {
        out(QString::fromUtf8(kEncodeHelp));
        return Ok;
    }
    const bool csv = line.flags.contains(kCsv);
    QStringList &args = line.data;
    // The reader puts a "--" of its own before the data, so one typed by the user comes back as an
    // ordinary word and has to be dropped.
    args.removeAll(QStringLiteral("--")); // numbers only after it; a negative level reads as a number anyway
    if (args.isEmpty()) {
        err(QStringLiteral("ikmcoder encode: expected at least one LEVEL (see \"ikmcoder encode --help\")"));
        return Usage;
    }
    // All levels are read before anything is printed, so one bad word leaves no half-finished
    // output behind.
    std::vector<double> levels;
    for (const QString &arg : args) {
        const std::optional<double> level = readNumber(arg);
        if (!level) {
            err(QStringLiteral("ikmcoder encode: \"%1\" is not a level: write a number in у.е., for example "
                               "171, -1037,24 or 1.03724e+03")
                    .arg(arg));
            // An unreadable level ends with status 1, while a line without a level ends with 2;
            // scripts can tell the two apart.
            return Failed;
        }
        levels.push_back(*level);
    }
    if (csv) {
        printTable(quantisation::encodeTable(levels), true);
        return Ok;
    }
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // A blank line goes between paragraphs, not before the first or after the last.
        if (i > 0)
            out(QString());
        out(encodeLines(levels[i]).join(QLatin1Char('\n')));
    }
    return Ok;
}

// Whether the words ask for the command's help; then the help is shown.
bool showsHelp(const QStringList &args, const char *help)
{
    // The empty grammar treats other words as data, so a line that is wrong in other ways still
    // gets its help: "snr --from --help" shows the text instead of complaining about --from.
    if (!commandline::read(args, {}).help)
        return false;
    out(QString::fromUtf8(help));
    return true;
}

// The `options`, `law` and `make` arguments have to refer to the same variables of the caller: the
// reading fills them, and `make` then builds the table from them. `make` is not called for help or
// for a wrong line.
int tableCommand(const QString &command, const QStringList &args, const char *help,
                 const std::vector<Option> &options, const std::function<quantisation::Table()> &make,
                 const LawOption &law = {})
{
    if (showsHelp(args, help))
        return Ok;
    bool csv = false;
    if (!readOptions(command, args, options, csv, law))
        return Usage;
    // Must come after readOptions; earlier the table would be built from the defaults.
    printTable(make(), csv);
    return Ok;
}

int characteristic(const QStringList &args)
{
    // A-law is the default. --law overwrites it through the pointer in the last argument, and the
    // lambda sees the change because it captures by reference; a copy would stay at A-law.
    sound::Law law = sound::Law::Alaw;
    return tableCommand(QStringLiteral("characteristic"), args, kCharacteristicHelp, {},
                        [&law] { return companding::characteristicTable(law); }, {&law});
}

int error(const QStringList &args)
{
    // Bound as in characteristic(). The last argument leaves uniformToo at false, so u8 and u12
    // are refused.
    sound::Law law = sound::Law::Alaw;
    return tableCommand(QStringLiteral("error"), args, kErrorHelp, {},
                        [&law] { return companding::errorTable(law); }, {&law});
}

int snr(const QStringList &args)
{
    // The defaults, which stay for options not typed.
    double from = -70, to = 6, step = 1;
    // The smallest step also bounds the work: the widest range, -200 to 20, is 220 dB, which at
    // 0.01 dB makes 22,000 steps. Zero or a negative step, with which the walk would not end, is
    // out of range.
    const std::vector<Option> options{
        {QStringLiteral("from"), &from, -200, 20, true},
        {QStringLiteral("to"), &to, -200, 20, true},
        {QStringLiteral("step"), &step, 0.01, 50, true},
    };
    // The steps of tableCommand are written out here because one more check has to come between
    // reading the options and making the table.
    if (showsHelp(args, kSnrHelp))
        return Ok;
    bool csv = false;
    sound::Law law = sound::Law::Alaw;
    if (!readOptions(QStringLiteral("snr"), args, options, csv, {&law}))
        return Usage;
    // Only possible once both ends are known, defaults included: "--from 10" alone is refused,
    // since --to is still 6. Equal ends are allowed and ask for a single level.
    if (to < from) {
        err(QStringLiteral("ikmcoder snr: --to (%1) is below --from (%2)")
                .arg(numtext::general(to, 15), numtext::general(from, 15)));
        return Usage;
    }
    printTable(companding::snrTable(law, quantisation::snrCurve(from, to, step)), csv);
    return Ok;
}

int signal(const QStringList &args)
{
    // The defaults come from SignalParameters itself; kSignalHelp repeats them in words.
    quantisation::SignalParameters p;
    // An amplitude of 0 is allowed, while a frequency or a duration of 0 is not. The top frequency
    // is half the sampling rate of 8000 per second, and the longest duration, 100 ms, comes to
    // about 800 samples.
    const std::vector<Option> options{
        {QStringLiteral("amplitude"), &p.amplitude, 0, 9999, true},
        {QStringLiteral("frequency"), &p.frequency, 0, 4000, false},
        {QStringLiteral("duration"), &p.milliseconds, 0, 100, false},
        {QStringLiteral("phase"), &p.phase, -100, 100, true},
    };
    return tableCommand(QStringLiteral("signal"), args, kSignalHelp, options,
                        [&p] { return quantisation::signalTable(quantisation::signalSamples(p)); });
}

int variantsCommand(const QStringList &args)
{
    if (showsHelp(args, kVariantsHelp))
        return Ok;
    const QString builtInFlag = QStringLiteral("built-in");
    // Read here and not through readOptions, whose grammar knows no flag but --csv.
    const commandline::Reading line =
        commandline::read(args, {{kCsv, builtInFlag}, {}, commandline::OtherWords::AreRefused});
    // No option of this command takes a value, so the only fault that can arise is a refused word,
    // and one message covers it.
    if (line.fault != commandline::Reading::Fault::None) {
        err(QStringLiteral("ikmcoder variants: unknown option \"%1\" (see \"ikmcoder variants --help\")")
                .arg(line.faultyWord.section(QLatin1Char('='), 0, 0)));
        return Usage;
    }
    QList<variants::Variant> list = variants::builtIn();
    // With --built-in the settings are not asked for at all, so a faulty settings file brings no
    // message either.
    if (!line.flags.contains(builtInFlag)) {
        const LabSettings &settings = labsettings::current();
        // Problems are told but do not stop the command: the table still follows, with status 0.
        // The "\n\r" pairs in the message become plain line breaks for the terminal.
        if (const QString problems = labsettings::problemsMessage(settings); !problems.isEmpty())
            err(QString(problems).replace(QStringLiteral("\n\r"), QStringLiteral("\n")));
        list = variants::inUse(settings.variants);
    }
    // Keeps the order of the list, on which the numbering of the rows below depends.
    std::vector<double> levels;
    for (const variants::Variant &variant : list)
        levels.push_back(variant.level);
    // The lab's own coding of each level, with the variant's number in front.
    quantisation::Table table = quantisation::encodeTable(levels);
    // Header and rows each gain one cell in front; doing only one of them would shift the columns
    // against their titles.
    table.header.prepend(QStringLiteral("Вариант"));
    // Row i is paired with variant i by position, which needs one row for each level, in the order
    // given.
    for (std::size_t i = 0; i < table.rows.size(); ++i)
        table.rows[i].prepend(QString::number(list.at(static_cast<qsizetype>(i)).number));
    printTable(table, line.flags.contains(kCsv));
    return Ok;
}

// A piece of sound through a coder: read or made, scaled, coded, written, its SNR told.
// What "ikmcoder sound" was asked for, once its command line is read.
struct SoundRequest {
    QString in; // IN.wav, or empty for a tone
    // Unset until given. A plain number could not show that, since 0 is itself a valid level.
    std::optional<double> tone, level;
    // soundCommand reads this and the level without asking whether they are set; readSoundRequest
    // must have succeeded first.
    std::optional<sound::Law> law;
    // Empty stands for "not given", and the request is then refused.
    QString outPath;
    bool error = false;
};

// The same constants build the grammar and pick the branch in readSoundValue, so the spellings
// cannot drift apart.
const QString kTone = QStringLiteral("tone"), kLevel = QStringLiteral("level"), kOut = QStringLiteral("out"),
              kError = QStringLiteral("error");

// One --law, --out, --tone or --level value into the request; false (told) for a value out of range.
bool readSoundValue(const QString &name, const QString &text, SoundRequest &request)
{
    if (name == kLaw) {
        // readLaw writes through a plain pointer, which an unset optional cannot offer, so a local
        // takes the law first. The `true` beside it admits u8 and u12.
        sound::Law value{};
        if (!readLaw(QStringLiteral("sound"), text, {&value, true}))
            return false;
        request.law = value;
        return true;
    }
    // Any text is taken as a path here; whether it can be written shows when the file is opened.
    if (name == kOut) {
        request.outPath = text;
        return true;
    }
    // Only --tone and --level are left, as the grammar has four value options and two are handled
    // above. A fifth would need its own branch before this line, or it would be read as a level.
    const bool isTone = name == kTone;
    const double lowest = isTone ? sound::kLowestToneHz : sound::kLowestDbm0;
    const double highest = isTone ? sound::kHighestToneHz : sound::kHighestDbm0;
    const std::optional<double> value = readNumber(text);
    // Both ends of the range are allowed. Text that is no number and a number out of range share
    // one message, which names the range either way.
    if (!value || *value < lowest || *value > highest) {
        err(QStringLiteral("ikmcoder sound: --%1 must be a number from %2 to %3, not \"%4\"")
                .arg(name, numtext::general(lowest, 15), numtext::general(highest, 15), text));
        return false;
    }
    (isTone ? request.tone : request.level) = value;
    return true;
}

// The command line into the request; false (told) when it is not one the command can do.
bool readSoundRequest(const QStringList &args, SoundRequest &request)
{
    // The input file may stand anywhere among the options, but a misspelt option is refused and
    // not taken for a file name.
    const commandline::Reading line = commandline::read(
        args, {{kError}, {kTone, kLaw, kLevel, kOut}, commandline::OtherWords::AreDataUnlessDashed});
    switch (line.fault) {
    case commandline::Reading::Fault::None:
        break;
    case commandline::Reading::Fault::MissingValue:
        err(QStringLiteral("ikmcoder sound: %1 needs a value").arg(line.faultyWord));
        return false;
    case commandline::Reading::Fault::Refused:
        err(QStringLiteral("ikmcoder sound: unknown option \"%1\" (see \"ikmcoder sound --help\")")
                .arg(line.faultyWord.section(QLatin1Char('='), 0, 0)));
        return false;
    }
    // Each value is checked as it is stored, and a repeated option overwrites the earlier one.
    for (const auto &[name, text] : line.values)
        if (!readSoundValue(name, text, request))
            return false;
    // The sources are counted and must come to exactly one: "a.wav --tone 1000" gives 2, two files
    // give 2, neither gives 0, and all three are refused. A tone typed twice still counts once.
    if (line.data.size() + (request.tone ? 1 : 0) != 1) {
        err(QStringLiteral("ikmcoder sound: give one IN.wav or --tone HZ (see \"ikmcoder sound --help\")"));
        return false;
    }
    // Checked in this order, so the first one missing is named. The conversions to bool ask
    // whether a value is there, not what it is, so a level of 0 counts as given.
    for (const auto &[given, name] : {std::pair{bool(request.law), QStringLiteral("--law")},
                                      std::pair{bool(request.level), QStringLiteral("--level")},
                                      std::pair{!request.outPath.isEmpty(), QStringLiteral("--out")}}) {
        if (!given) {
            err(QStringLiteral("ikmcoder sound: %1 is missing (see \"ikmcoder sound --help\")").arg(name));
            return false;
        }
    }
    // Stays empty for a tone, when there is no data word.
    request.in = line.data.value(0);
    request.error = line.flags.contains(kError);
    return true;
}

int soundCommand(const QStringList &args)
{
    if (showsHelp(args, kSoundHelp))
        return Ok;
    SoundRequest request;
    if (!readSoundRequest(args, request))
        return Usage;
    // Trouble with the output file is thrown from within and told in one place at the end, with
    // the file's name and the reason.
    try {
        std::vector<double> signal;
        if (request.tone) {
            signal = sound::sine(*request.tone, sound::kToneSamples);
        } else {
            const sound::Loaded loaded = sound::load(request.in);
            // An unusable input comes back as a text, not an exception. It is told before the
            // output is opened, so an existing OUT.wav is left as it was.
            if (!loaded.problem.isEmpty()) {
                err(QStringLiteral("ikmcoder sound: %1: %2").arg(request.in, loaded.problem));
                return Failed;
            }
            signal = loaded.signal;
        }
        // Both optionals are known to be set here, since readSoundRequest refuses a line without
        // --law or --level.
        const sound::Heard heard = sound::hear(signal, *request.law, *request.level);
        // QSaveFile collects the data in a temporary file and puts it in place of OUT.wav only at
        // commit, so a failure on the way does not destroy an earlier result.
        QSaveFile file(request.outPath);
        if (!file.open(QIODevice::WriteOnly))
            throw IoError(file);
        // The result of write needs no check of its own: QSaveFile remembers a failed write, and
        // commit then returns false.
        file.write(wav::bytes(request.error ? heard.error : heard.coded));
        if (!file.commit())
            throw IoError(file);
        // Told only after the commit, so a printed SNR means that the file is in place. Silence
        // and a lossless piece give NaN and infinity, which are put in words because they have no
        // decimals to print.
        const double snr = heard.snr;
        out(QStringLiteral("SNR %1 dB")
                .arg(std::isnan(snr)   ? QStringLiteral("undefined (the piece is silent)")
                     : std::isinf(snr) ? QStringLiteral("infinite (nothing lost)")
                                       : numtext::fixed(snr, 15, 2)));
    } catch (const IoError &e) {
        err(QStringLiteral("ikmcoder sound: %1: %2").arg(e.fileName(), e.reason()));
        return Failed;
    }
    return Ok;
}

// Every command: a new one is its function and one row here (and a line of kGeneralHelp).
struct Command {
    // Compared and joined as Latin-1, so a name has to stay within plain letters; the help beside
    // it is UTF-8.
    const char *name;
    const char *help;
    // Takes the words after the command's name, and its result becomes the exit status.
    int (*run)(const QStringList &args);
};

// clang-format off
const Command kCommands[] = {
    {"encode",         kEncodeHelp,         encode},
    {"characteristic", kCharacteristicHelp, characteristic},
    {"error",          kErrorHelp,          error},
    {"snr",            kSnrHelp,            snr},
    {"signal",         kSignalHelp,         signal},
    {"variants",       kVariantsHelp,       variantsCommand},
    {"sound",          kSoundHelp,          soundCommand},
};
// clang-format on

const Command *findCommand(const QString &name)
{
    // An exact match, with no abbreviations. The pointer returned leads into the constant table
    // and stays valid for the whole run.
    for (const Command &command : kCommands)
        if (name == QLatin1String(command.name))
            return &command;
    // Also the answer for an empty name, which no row has; callers have to test for null.
    return nullptr;
}

// "ikmcoder help [COMMAND]": the command's help, or the general one for no or an unknown command.
int help(const QStringList &args)
{
    // Without a word value(0) is empty, which matches no command, so the general help is shown.
    // Status 0 is returned even for an unknown topic.
    const Command *topic = findCommand(args.value(0));
    out(QString::fromUtf8(topic ? topic->help : kGeneralHelp));
    return Ok;
}

// "encode, characteristic, error, snr and signal"
QString commandNames()
{
    // Built from the table, so a new row appears in the message by itself; with the present rows
    // it ends "variants and sound". takeLast needs at least one row.
    QStringList names;
    for (const Command &command : kCommands)
        names << QString::fromLatin1(command.name);
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

int unknownCommand(const QString &command)
{
    // With no command the general help goes to the standard error with status 2, so a script does
    // not mistake it for a result. It uses print because the text already ends with a line break.
    if (command.isEmpty())
        print(stderr, QString::fromUtf8(kGeneralHelp));
    else
        err(QStringLiteral("ikmcoder: unknown command \"%1\" (the commands are %2; see \"ikmcoder --help\")")
                .arg(command, commandNames()));
    return Usage;
}

} // namespace

int main(int argc, char **argv)
{
    QStringList args;
    // No Qt application object is created, so the words are decoded here from the system's 8-bit
    // encoding, leaving out the program's name.
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // Copied before the word is removed; it is empty when nothing was typed.
    const QString command = args.value(0);
    if (!args.isEmpty())
        args.removeFirst();

    // Each command handles its own --help, so its words are passed on unread.
    if (const Command *known = findCommand(command))
        return known->run(args);
    // "help" has no row in kCommands and is therefore not listed among the names in the message
    // for an unknown command.
    if (command == QLatin1String("--help") || command == QLatin1String("-h") ||
        command == QLatin1String("help"))
        return help(args);
    return unknownCommand(command);
}
