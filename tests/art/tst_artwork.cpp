// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/theoryfigures.h"
#include "testregistry.h"
#include "toolkit/artwork.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>

#include <cmath>
#include <functional>

namespace
{

using Picture = std::function<QImage()>;

// How many distinct colours an image uses, up to a small cap: a placeholder is a
// single flat colour, real artwork has many.
int colourCount(const QImage &image)
{
    QSet<QRgb> seen;
    for (int y = 0; y < image.height() && seen.size() < 8; ++y)
        for (int x = 0; x < image.width() && seen.size() < 8; ++x)
            seen.insert(image.pixel(x, y));
    return seen.size();
}

// A branch passes the point within a pixel, so look at the pixel and its neighbours.
bool hasRedNear(const QImage &image, const QPoint &at)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QColor c = image.pixelColor(at + QPoint(dx, dy));
            if (c.red() > 150 && c.green() < 80 && c.blue() < 80)
                return true;
        }
    return false;
}

bool isDark(QRgb c)
{
    return qGray(c) < 110;
}

// Where the search tree picture puts a node, from its layout: columns 37 pixels apart from the
// scale at x = 44; the zero line at y = 152 and one row of 17 pixels per power of two, 16 у.е.
// one row from zero, 2048 у.е. eight.
QPoint treeNode(int column, int reference)
{
    int rows = 0;
    for (int r = std::abs(reference); r >= 16; r /= 2)
        ++rows;
    const int sign = reference < 0 ? -1 : 1;
    return QPoint(44 + 37 * column, 152 - sign * 17 * rows);
}

} // namespace

Q_DECLARE_METATYPE(Picture)

// Every picture, icon and glyph at the size its window shows it; the figures
// whose content is data must say what the coder model says.
class ArtworkTest : public QObject
{
    Q_OBJECT

private slots:
    void sizes_data()
    {
        QTest::addColumn<Picture>("picture");
        QTest::addColumn<QSize>("size");
        // Black on white is two inks; every other picture has at least three.
        QTest::addColumn<int>("inks");
        QTest::newRow("title") << Picture([] { return artwork::titlePicture(); }) << QSize(337, 409) << 3;
        const QSize theory[] = {{67, 39},  {406, 119}, {442, 102}, {433, 374}, {396, 421}, {282, 343},
                                {455, 58}, {489, 208}, {285, 30},  {367, 25},  {377, 352}};
        for (int n = 1; n <= 11; ++n)
            QTest::addRow("theory Image%d", n)
                << Picture([n] { return theoryfigures::picture(n); }) << theory[n - 1] << 2;
        QTest::newRow("right arrow") << Picture([] {
            return artwork::rightArrowGlyph().pixmap(22, 22).toImage();
        }) << QSize(22, 22) << 3;
        QTest::newRow("return arrow")
            << Picture([] { return artwork::returnArrowGlyph().pixmap(20, 20).toImage(); }) << QSize(20, 20)
            << 3;
        QTest::newRow("retry") << Picture([] { return artwork::retryGlyph().pixmap(18, 18).toImage(); })
                               << QSize(18, 18) << 3;
        QTest::newRow("abort") << Picture([] { return artwork::abortGlyph().pixmap(18, 18).toImage(); })
                               << QSize(18, 18) << 3;
        QTest::newRow("hand icon") << Picture([] { return artwork::handIcon().pixmap(32, 32).toImage(); })
                                   << QSize(32, 32) << 3;
        QTest::newRow("books icon") << Picture([] { return artwork::booksIcon().pixmap(32, 32).toImage(); })
                                    << QSize(32, 32) << 3;
        for (int k = -1; k < 4; ++k)
            QTest::addRow("cross %d", k)
                << Picture([k] { return artwork::crossImage(k); }) << QSize(32, 32) << 3;
    }
    void sizes()
    {
        QFETCH(Picture, picture);
        QFETCH(QSize, size);
        QFETCH(int, inks);
        const QImage image = picture();
        QCOMPARE(image.size(), size);
        QVERIFY2(colourCount(image) >= inks, "a flat picture is a placeholder");

        // Set IKM_ART_DUMP to a folder to get every picture as PNG for looking at.
        const QString dump = qEnvironmentVariable("IKM_ART_DUMP");
        if (!dump.isEmpty()) {
            QDir().mkpath(dump);
            QString name =
                QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
            image.save(dump + QLatin1Char('/') + name + QStringLiteral(".png"));
        }
    }

    // The theory figures are 16-colour pictures in black on white, with red only for the
    // comparison branches of the search tree: no antialiased grey or pink edge anywhere. A finer
    // screen gets them drawn afresh with as many more pixels, in the same inks.
    void theoryFigureInks_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("red");
        QTest::addColumn<qreal>("ratio");
        for (qreal ratio : {1.0, 1.5})
            for (int n = 1; n <= 11; ++n)
                QTest::addRow("Image%d at %g", n, ratio) << n << (n == 6) << ratio;
    }
    void theoryFigureInks()
    {
        QFETCH(int, n);
        QFETCH(bool, red);
        QFETCH(qreal, ratio);
        const QImage image = theoryfigures::picture(n, ratio).convertToFormat(QImage::Format_RGB32);
        const QSize size = theoryfigures::picture(n).size();
        QCOMPARE(image.size(), QSize(qCeil(size.width() * ratio), qCeil(size.height() * ratio)));
        QMap<QRgb, int> inks;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ++inks[image.pixel(x, y)];
        QSet<QRgb> allowed{qRgb(0, 0, 0), qRgb(255, 255, 255)};
        if (red)
            allowed.insert(qRgb(255, 0, 0));
        for (auto it = inks.cbegin(); it != inks.cend(); ++it)
            QVERIFY2(allowed.contains(it.key()),
                     qPrintable(QStringLiteral("%1 pixels of #%2")
                                    .arg(it.value())
                                    .arg(it.key() & 0xffffff, 6, 16, QLatin1Char('0'))));
        QVERIFY(inks.value(qRgb(0, 0, 0)) > 0);
        QCOMPARE(inks.value(qRgb(255, 0, 0)) > 0, red);
    }

    void titleFrameIsTransparentGrey()
    {
        const QImage title = artwork::titlePicture();
        // The menu leaves out the colour of the bottom-left pixel: it must be the
        // frame's light grey, all round the page, and nowhere be the page itself.
        const QRgb grey = qRgb(192, 192, 192);
        QCOMPARE(title.pixel(0, title.height() - 1), grey);
        for (int x = 0; x < title.width(); x += 16) {
            QCOMPARE(title.pixel(x, 0), grey);
            QCOMPARE(title.pixel(x, title.height() - 1), grey);
        }
        for (int y = 0; y < title.height(); y += 16) {
            QCOMPARE(title.pixel(0, y), grey);
            QCOMPARE(title.pixel(title.width() - 1, y), grey);
        }
        int dark = 0;
        int inside = 0;
        for (int y = 20; y < title.height() - 20; y += 3)
            for (int x = 20; x < title.width() - 20; x += 3) {
                ++inside;
                dark += isDark(title.pixel(x, y)) ? 1 : 0;
                QVERIFY(title.pixel(x, y) != grey);
            }
        QVERIFY2(dark * 10 > inside * 7, "the title page is dark");
    }

    // The department's names go into the header band above the gold rule and nowhere else;
    // without them the page carries the neutral header, and the frame stays the colour the menu
    // leaves out.
    void titleHeader_data()
    {
        QTest::addColumn<QString>("institution");
        QTest::addColumn<QString>("department");
        QTest::newRow("short names") << "КОЛЛЕДЖ СВЯЗИ"
                                     << "Отделение цифровых систем";
        QTest::newRow("long names") << "ГОСУДАРСТВЕННОЕ УЧЕБНОЕ ЗАВЕДЕНИЕ ВЫСШЕГО ПРОФЕССИОНАЛЬНОГО "
                                       "ОБРАЗОВАНИЯ ПО НАПРАВЛЕНИЮ СВЯЗИ И ИНФОРМАТИКИ ОБЛАСТИ"
                                    << "Кафедра многоканальных и цифровых систем передачи и сетей связи";
        QTest::newRow("only the department") << ""
                                             << "Кафедра связи";
        // Too long for the band at the smallest size: at most three lines and an ellipsis.
        QTest::newRow("an institution of many words")
            << QString("УЧЕБНОЕ ЗАВЕДЕНИЕ СВЯЗИ ").repeated(20) << "Кафедра связи";
        QTest::newRow("a one-word department of 300 characters") << "КОЛЛЕДЖ СВЯЗИ" << QString(300, u'Щ');
        QTest::newRow("both as long as a settings value can be")
            << QString(500, u'Ж') << QString("кафедра ").repeated(62).left(500);
    }
    void titleHeader()
    {
        QFETCH(QString, institution);
        QFETCH(QString, department);
        const QImage neutral = artwork::titlePictureFor(QString(), QString());
        const QImage named = artwork::titlePictureFor(institution, department);
        QCOMPARE(named.size(), QSize(337, 409));
        int changed = 0;
        for (int y = 0; y < named.height(); ++y)
            for (int x = 0; x < named.width(); ++x) {
                if (named.pixel(x, y) == neutral.pixel(x, y))
                    continue;
                QVERIFY2(
                    y >= 20 && y < 97 && x >= 16 && x < 321,
                    qPrintable(QStringLiteral("changed outside the header band at %1, %2").arg(x).arg(y)));
                ++changed;
            }
        QVERIFY(changed > 100);
        const QRgb grey = qRgb(192, 192, 192);
        for (int x = 0; x < named.width(); ++x)
            QCOMPARE(named.pixel(x, 0), grey);
    }

    // No settings file where the tests run: the menu shows the neutral page.
    void titleWithoutSettingsIsNeutral()
    {
        QCOMPARE(artwork::titlePicture(), artwork::titlePictureFor(QString(), QString()));
    }

    // The page kept from an earlier start is the rendered page, pixel for pixel; once kept it is
    // read, not rendered again; a kept file that cannot be read is rendered and kept afresh; a
    // page kept for other names or by an earlier version goes when the new one is kept.
    void storedTitle()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QDir dir(folder.path());
        const QString earlier = dir.filePath(QStringLiteral("title-0123456789abcdef.png"));
        QVERIFY(QImage(337, 409, QImage::Format_RGB32).save(earlier, "PNG"));
        const QImage rendered = artwork::titlePicture();
        QCOMPARE(artwork::storedTitlePicture(folder.path()), rendered);
        const QStringList kept = dir.entryList({QStringLiteral("title-*")}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QVERIFY(kept.first() != QFileInfo(earlier).fileName());
        const QString path = dir.filePath(kept.first());
        const QImage read = artwork::storedTitlePicture(folder.path());
        QCOMPARE(read.format(), QImage::Format_RGB32);
        QCOMPARE(read, rendered);

        // A page of the right size put in its place is what the next start shows: it is read.
        QImage other(rendered.size(), QImage::Format_RGB32);
        other.fill(Qt::darkBlue);
        const auto write = [&path](const QByteArray &bytes) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
        };
        QVERIFY(write(QByteArray(reinterpret_cast<const char *>(other.constBits()), other.sizeInBytes())));
        QCOMPARE(artwork::storedTitlePicture(folder.path()), other);

        QVERIFY(write("not a picture"));
        QCOMPARE(artwork::storedTitlePicture(folder.path()), rendered);
        QCOMPARE(artwork::storedTitlePicture(folder.path()), rendered);
        QCOMPARE(QFileInfo(path).size(), rendered.sizeInBytes());
    }

    void crossBrightArrow_data()
    {
        QTest::addColumn<int>("bright");
        QTest::newRow("none, at start") << -1;
        QTest::newRow("up") << 0;
        QTest::newRow("right") << 1;
        QTest::newRow("down") << 2;
        QTest::newRow("left") << 3;
    }
    void crossBrightArrow()
    {
        QFETCH(int, bright);
        const QImage icon = artwork::crossImage(bright);
        // A point well inside the head of the up, right, down and left arrow.
        const QPoint heads[] = {{16, 6}, {25, 16}, {16, 25}, {6, 16}};
        for (int k = 0; k < 4; ++k) {
            const QColor c = icon.pixelColor(heads[k]);
            QCOMPARE(c.alpha(), 255);
            QCOMPARE(c.rgb(), k == bright ? qRgb(255, 0, 0) : qRgb(128, 0, 0));
        }
        QCOMPARE(icon.pixelColor(1, 1).alpha(), 0);
    }

    void tableAgreesWithSegmentTable()
    {
        // Segment, code, main, additional for P5..P8, step, as the coder's table has them.
        const int expected[8][8] = {{7, 111, 1024, 512, 256, 128, 64, 64},
                                    {6, 110, 512, 256, 128, 64, 32, 32},
                                    {5, 101, 256, 128, 64, 32, 16, 16},
                                    {4, 100, 128, 64, 32, 16, 8, 8},
                                    {3, 11, 64, 32, 16, 8, 4, 4},
                                    {2, 10, 32, 16, 8, 4, 2, 2},
                                    {1, 1, 16, 8, 4, 2, 1, 1},
                                    {0, 0, 0, 8, 4, 2, 1, 1}};
        const std::vector<theoryfigures::TableRow> rows = theoryfigures::referenceTableRows();
        QCOMPARE(rows.size(), std::size_t(8));
        for (int r = 0; r < 8; ++r) {
            const theoryfigures::TableRow &row = rows[static_cast<std::size_t>(r)];
            QCOMPARE(row.segment, expected[r][0]);
            QCOMPARE(row.code, QStringLiteral("%1").arg(expected[r][1], 3, 10, QLatin1Char('0')));
            QCOMPARE(row.mainReference, expected[r][2]);
            for (int b = 0; b < 4; ++b)
                QCOMPARE(row.additional[static_cast<std::size_t>(b)], expected[r][3 + b]);
            QCOMPARE(row.step, expected[r][7]);
        }
    }

    void treeLeadsEveryCodeToItsSegment_data()
    {
        QTest::addColumn<int>("code"); // P1 P2 P3 P4
        QTest::addColumn<int>("reference");
        const int mains[] = {0, 16, 32, 64, 128, 256, 512, 1024};
        for (int seg = 0; seg < 8; ++seg) {
            QTest::addRow("1%d%d%d", seg >> 2, (seg >> 1) & 1, seg & 1) << (8 | seg) << mains[seg];
            QTest::addRow("0%d%d%d", seg >> 2, (seg >> 1) & 1, seg & 1) << seg << -mains[seg];
        }
    }
    void treeLeadsEveryCodeToItsSegment()
    {
        QFETCH(int, code);
        QFETCH(int, reference);
        const std::vector<theoryfigures::TreeBranch> branches = theoryfigures::searchTreeBranches();
        const QImage tree = theoryfigures::picture(6);
        // Follow the bits from the root: each column's branch must exist once and be drawn.
        int node = 0;
        for (int column = 0; column < 4; ++column) {
            const int bit = (code >> (3 - column)) & 1;
            int found = 0;
            int next = 0;
            for (const theoryfigures::TreeBranch &b : branches) {
                if (b.column == column && b.from == node && b.bit == bit &&
                    (column > 0 || (b.to > 0) == (bit == 1))) {
                    ++found;
                    next = b.to;
                }
            }
            QCOMPARE(found, 1);
            const QPoint a = treeNode(column, node);
            const QPoint z = treeNode(column + 1, next);
            QCOMPARE(theoryfigures::searchTreeNode(column + 1, next), QPointF(z));
            QVERIFY2(isDark(tree.pixel(z)), "a node dot stands where the branch ends");
            if (column > 0)
                QVERIFY2(hasRedNear(tree, (QPointF(a + z) / 2).toPoint()), "comparison branches are red");
            node = next;
        }
        QCOMPARE(node, reference);
    }

    void firstComparisonsAsTaught()
    {
        // The sign splits at 0; the first weighing is against 128, the next against 512 or 32.
        std::vector<std::pair<int, int>> firstTwo;
        for (const theoryfigures::TreeBranch &b : theoryfigures::searchTreeBranches())
            if (b.column <= 1 && b.from >= 0 && b.to > 0)
                firstTwo.emplace_back(b.from, b.to);
        const std::vector<std::pair<int, int>> expected{{0, 128}, {128, 512}, {128, 32}};
        QCOMPARE(firstTwo, expected);
    }

    void characteristicsFollowTheModel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("boundary");   // у.е., lower edge of the level at the coder
        QTest::addColumn<double>("decoded"); // у.е., what the decoder puts out for it
        QTest::newRow("zero") << 0 << 0 << 0.5;
        QTest::newRow("top of segment 0") << 15 << 15 << 15.5;
        QTest::newRow("segment 1 starts at 16") << 16 << 16 << 16.5;
        QTest::newRow("segment 2 doubles the step") << 33 << 34 << 35.0;
        QTest::newRow("segment 4, level 5 (the worked example)") << 69 << 168 << 172.0;
        QTest::newRow("segment 7 starts at 0,5 Uогр") << 112 << 1024 << 1056.0;
        QTest::newRow("largest code") << 127 << 1984 << 2016.0;
        QTest::newRow("limit") << 128 << 2048 << 0.0;
    }
    void characteristicsFollowTheModel()
    {
        QFETCH(int, level);
        QFETCH(int, boundary);
        QFETCH(double, decoded);
        QCOMPARE(theoryfigures::levelBoundary(level), boundary);
        if (level < 128) // the limit is no code, so it has no decoded value
            QCOMPARE(theoryfigures::decodedLevel(level), decoded);
    }

    void workedExampleIs171()
    {
        const theoryfigures::WorkedExample ex = theoryfigures::workedExample();
        const std::array<int, 8> code{1, 1, 0, 0, 0, 1, 0, 1};
        QCOMPARE(ex.code, code);
        QCOMPARE(ex.mainReference, 128);
        QCOMPARE(ex.step, 8);
        QCOMPARE(ex.additional, 40);
        QCOMPARE(ex.reference, 168);
    }
};

IKM_TEST(ArtworkTest)

#include "tst_artwork.moc"
