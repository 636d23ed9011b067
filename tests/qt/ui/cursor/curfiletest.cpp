// SPDX-License-Identifier: GPL-3.0-or-later
#include "cursor/curfile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cstdint>

#include <sys/stat.h>

using quintavo::decodeCursor;
using quintavo::readCursorFile;

namespace {

// Offsets inside a one-entry cursor file.
constexpr int kTypeAt = 2;
constexpr int kCountAt = 4;
constexpr int kEntryWidthAt = 6;
// In a cursor's entry these two 16-bit fields hold the hotspot; an icon keeps its planes and bit
// depth there.
constexpr int kHotspotXAt = 10;
constexpr int kHotspotYAt = 12;
constexpr int kEntrySizeAt = 14;
constexpr int kEntryOffsetAt = 18;
// The 6-byte header and one 16-byte entry end here. The tests also patch the shipped arrow at
// these offsets, so that file must keep a single entry with its bitmap right behind it.
constexpr int kImageAt = 22;
constexpr int kBitmapWidthAt = kImageAt + 4;
constexpr int kBitCountAt = kImageAt + 14;
constexpr int kMebibyte = 1024 * 1024;

// Belongs to the shipped arrow: a new arrow file with another hotspot needs this changed with it.
const QPoint arrowHotspot(3, 2);

QByteArray arrowBytes()
{
    QFile file(QStringLiteral(QUINTAVO_ARROW_CURSOR));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot open %s", QUINTAVO_ARROW_CURSOR);
    return file.readAll();
}

// Works on its own copy, so calls can be nested and the caller's bytes stay as they were. The
// parameter's type decides that exactly two bytes are written; `at` is not checked against the
// size.
QByteArray with16(QByteArray bytes, int at, std::uint16_t value)
{
    qToLittleEndian(value, bytes.data() + at);
    return bytes;
}

QByteArray with32(QByteArray bytes, int at, std::uint32_t value)
{
    qToLittleEndian(value, bytes.data() + at);
    return bytes;
}

QByteArray pngOfSide(int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return png;
}

// A cursor file whose one entry, `side` pixels square with its hotspot at 0, 0, holds `image`.
QByteArray oneEntryCursor(int side, const QByteArray& image)
{
    QByteArray bytes(kImageAt, '\0');
    bytes = with16(bytes, kTypeAt, 2);
    bytes = with16(bytes, kCountAt, 1);
    // Width and height have one byte each, and 0 stands for 256. A side of 256 is thus stored as
    // 0, and one of 300 as 44, which does not agree with its image.
    bytes[kEntryWidthAt] = char(side % 256);
    bytes[kEntryWidthAt + 1] = char(side % 256);
    bytes = with32(bytes, kEntrySizeAt, image.size());
    bytes = with32(bytes, kEntryOffsetAt, kImageAt);
    return bytes + image;
}

// A cursor whose single entry holds a PNG, as newer cursor files may.
QByteArray cursorHoldingPng(int side)
{
    return oneEntryCursor(side, pngOfSide(side));
}

// What the alpha bytes of 32-bit pixels hold: zero throughout (as in older files), a
// pattern of their own, or full opacity.
enum class Alpha { Zero, Pattern, Opaque };

// A one-entry cursor holding a bitmap of `bits` a pixel whose colours, palette and mask are
// filled with fixed patterns.
QByteArray patternCursor(int side, int bits, Alpha alpha = Alpha::Zero)
{
    // Only depths up to 8 bits have a palette: 2, 16 or 256 colours of four bytes for 1, 4 or 8
    // bits.
    const int colours = bits <= 8 ? 1 << bits : 0;
    // Rows are padded to whole groups of 4 bytes. With side 13 at 24 bits, 312 bits are 39 bytes
    // and the row takes 40; the mask row's 13 bits take 4 bytes.
    const int colourRow = (side * bits + 31) / 32 * 4;
    const int maskRow = (side + 31) / 32 * 4;
    QByteArray bitmap(40 + colours * 4 + (colourRow + maskRow) * side, '\0');
    bitmap = with32(bitmap, 0, 40);
    bitmap = with32(bitmap, 4, side);
    // The height in the header counts the colour rows and the mask rows together, hence twice the
    // side.
    bitmap = with32(bitmap, 8, 2 * side);
    bitmap = with16(bitmap, 12, 1);
    bitmap = with16(bitmap, 14, bits);
    for (int i = 0; i < colours; ++i) {
        // Palette entries are stored blue, green, red and a zero byte. Values past 255 wrap: entry
        // 20 gets red 260, stored as 4.
        bitmap[40 + 4 * i] = char(i * 7);
        bitmap[40 + 4 * i + 1] = char(255 - i);
        bitmap[40 + 4 * i + 2] = char(i * 13);
    }
    const int rows = 40 + colours * 4;
    for (int k = 0; k < colourRow * side; ++k) {
        const char pattern = char((k * 37 + 11) & 0xff);
        // At 32 bits a row needs no padding, so each fourth byte is an alpha byte in every row.
        const bool alphaByte = bits == 32 && k % 4 == 3;
        // Only alpha bytes depend on `alpha`. Cursors of the same side and depth therefore share
        // colours and mask, which lets the opaque one serve as reference for the one whose alpha
        // is all zero.
        bitmap[rows + k] = !alphaByte || alpha == Alpha::Pattern ? pattern : alpha == Alpha::Zero ? '\0' : '\xff';
    }
    for (int k = 0; k < maskRow * side; ++k)
        bitmap[rows + colourRow * side + k] = char((k * 53 + 5) & 0xff);
    return oneEntryCursor(side, bitmap);
}

// Whether the mask of a cursor that patternCursor made shows the screen at x, y.
bool maskShowsScreenAt(const QByteArray& cursor, int x, int y)
{
    // Side and depth are read back from the bitmap's header, and the layout is worked out as in
    // patternCursor; the two must change together.
    const int side = qFromLittleEndian<std::int32_t>(cursor.constData() + kBitmapWidthAt);
    const int bits = qFromLittleEndian<std::uint16_t>(cursor.constData() + kBitCountAt);
    const int colours = bits <= 8 ? 1 << bits : 0;
    const int colourRow = (side * bits + 31) / 32 * 4;
    const int maskRow = (side + 31) / 32 * 4;
    // Rows are stored from the bottom up. For side 32 at 24 bits the mask begins at 22 + 40 + 96 *
    // 32 = 3134; y 31 is found there and y 0 at 3134 + 4 * 31 = 3258.
    const int row = kImageAt + 40 + colours * 4 + colourRow * side + maskRow * (side - 1 - y);
    // The leftmost pixel is the highest bit: x 10 is in byte 1, shifted right by 5. A set bit
    // shows the screen.
    return (static_cast<unsigned char>(cursor[row + x / 8]) >> (7 - x % 8)) & 1;
}

// Drops bytes from the end. With `entryAgrees` the entry's size is rewritten to what is left, so
// the directory holds true and only a look at the image itself can find the loss. Without it the
// entry claims more than the file has.
QByteArray cutShort(const QByteArray& bytes, int dropped, bool entryAgrees)
{
    const QByteArray cut = bytes.first(bytes.size() - dropped);
    return entryAgrees ? with32(cut, kEntrySizeAt, cut.size() - kImageAt) : cut;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // A failed check returns from this helper only; it is recorded, but the calling test goes on.
    // The file is closed on return, so the caller reads it complete.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

// QtTest runs each private slot as a test. A slot whose name ends in _data runs first and makes
// the rows, and its namesake then runs once for each row. The names and types in QFETCH must match
// those given to addColumn.
class CurFileTest : public QObject {
    Q_OBJECT

private slots:
    void decodesTheShippedArrow()
    {
        const auto cursor = readCursorFile(QUINTAVO_ARROW_CURSOR);
        QVERIFY(cursor);
        QCOMPARE(cursor->image.size(), QSize(32, 32));
        QCOMPARE(cursor->hotspot, arrowHotspot);
        // The tip is inked and the far corner shows the screen through.
        QCOMPARE(qAlpha(cursor->image.pixel(arrowHotspot)), 255);
        QCOMPARE(qAlpha(cursor->image.pixel(31, 0)), 0);
    }

    // Qt's own cursor reader is the reference for the colours. Its masks differ from the
    // cursor's author's intent in two cases, where the mask is applied to its result: it
    // ignores the mask of 24-bit bitmaps, and makes 32-bit ones whose alpha bytes are all
    // zero invisible, where their mask should apply.
    void decodesBitmapsAsTheyAreMeant_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("reference");
        QTest::addColumn<bool>("applyMask");

        QTest::newRow("shipped arrow") << arrowBytes() << arrowBytes() << false;
        // Side 32 fills its mask rows exactly, while side 13 needs padding in both the colour and
        // the mask rows.
        for (const int side : {32, 13}) {
            const QByteArray ofSide = ", side " + QByteArray::number(side);
            for (const int bits : {1, 4, 8}) {
                const QByteArray cursor = patternCursor(side, bits);
                QTest::newRow((QByteArray::number(bits) + " bits" + ofSide).constData()) << cursor << cursor << false;
            }
            const QByteArray trueColour = patternCursor(side, 24);
            QTest::newRow(("24 bits" + ofSide).constData()) << trueColour << trueColour << true;
            // Qt would make the all-zero cursor invisible, so it reads the opaque twin instead,
            // and the mask is then laid over that.
            QTest::newRow(("32 bits, alpha all zero" + ofSide).constData())
                << patternCursor(side, 32, Alpha::Zero) << patternCursor(side, 32, Alpha::Opaque) << true;
            // With real alpha bytes the mask is left out of the expected image: alpha alone
            // decides what shows.
            const QByteArray withAlpha = patternCursor(side, 32, Alpha::Pattern);
            QTest::newRow(("32 bits with alpha" + ofSide).constData()) << withAlpha << withAlpha << false;
        }
        // The largest side an entry can state, written there as 0.
        const QByteArray largest = patternCursor(256, 8);
        QTest::newRow("side 256") << largest << largest << false;
    }

    void decodesBitmapsAsTheyAreMeant()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, reference);
        QFETCH(bool, applyMask);
        QBuffer buffer(&reference);
        buffer.open(QIODevice::ReadOnly);
        QImage expected = QImageReader(&buffer, "cur").read().convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!expected.isNull());
        if (applyMask) {
            for (int y = 0; y < expected.height(); ++y) {
                for (int x = 0; x < expected.width(); ++x) {
                    // The mask is taken from the bytes under test, not from the reference; where
                    // the two differ, they do so only in alpha bytes.
                    if (maskShowsScreenAt(bytes, x, y))
                        expected.setPixel(x, y, qRgba(0, 0, 0, 0));
                }
            }
        }
        const auto cursor = decodeCursor(bytes);
        QVERIFY(cursor);
        // Premultiplied, a pixel that shows the screen is 0 whatever colour it hides.
        QCOMPARE(cursor->image.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 expected.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    void takesTheHotspotFromTheEntry_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QPoint>("hotspot");
        QTest::addColumn<QSize>("size");

        const QByteArray arrow = arrowBytes();
        const auto at = [&](int x, int y) {
            return with16(with16(arrow, kHotspotXAt, x), kHotspotYAt, y);
        };
        QTest::newRow("top left") << at(0, 0) << QPoint(0, 0) << QSize(32, 32);
        // Unequal values show up x and y taken in the wrong order.
        QTest::newRow("x and y differ") << at(5, 17) << QPoint(5, 17) << QSize(32, 32);
        // 31 is the last position inside the image; 32 is refused in rejectsMalformedInput.
        QTest::newRow("bottom right") << at(31, 31) << QPoint(31, 31) << QSize(32, 32);
        // The hotspot is patched into the entry only, so it must be read from there for a PNG
        // image as well.
        QTest::newRow("png entry") << with16(with16(cursorHoldingPng(48), kHotspotXAt, 7),
                                             kHotspotYAt, 40)
                                   << QPoint(7, 40) << QSize(48, 48);
        QTest::newRow("trailing bytes after the image")
            << arrow + QByteArray(100, 'x') << arrowHotspot << QSize(32, 32);
    }

    void takesTheHotspotFromTheEntry()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QPoint, hotspot);
        QFETCH(QSize, size);
        const auto cursor = decodeCursor(bytes);
        QVERIFY(cursor);
        QCOMPARE(cursor->hotspot, hotspot);
        QCOMPARE(cursor->image.size(), size);
    }

    void rejectsMalformedInput_data()
    {
        QTest::addColumn<QByteArray>("bytes");

        const QByteArray arrow = arrowBytes();
        QTest::newRow("empty") << QByteArray();
        // One byte less than the header needs.
        QTest::newRow("five bytes") << arrow.first(5);
        // The header and the entry are whole, but the image they point to is gone.
        QTest::newRow("directory only") << arrow.first(kImageAt);
        QTest::newRow("reserved not zero") << with16(arrow, 0, 1);
        QTest::newRow("type 1 icon") << with16(arrow, kTypeAt, 1);
        QTest::newRow("unknown type") << with16(arrow, kTypeAt, 3);
        QTest::newRow("count 0") << with16(arrow, kCountAt, 0);
        // 65535 entries of 16 bytes would need 1,048,560 bytes of directory.
        QTest::newRow("huge lying count") << with16(arrow, kCountAt, 0xFFFF);
        QTest::newRow("offset past end") << with32(arrow, kEntryOffsetAt, arrow.size() + 10);
        // Offset 6 is where the entry itself begins.
        QTest::newRow("offset into the directory") << with32(arrow, kEntryOffsetAt, 6);
        QTest::newRow("size 0") << with32(arrow, kEntrySizeAt, 0);
        QTest::newRow("size overflow") << with32(arrow, kEntrySizeAt, 0xFFFFFFFF);
        // In 32 bits 0xFFFFFFF0 + 0x30 comes to 0x20, that is 32, an end that seems to lie well
        // inside the file. The sum must not be trusted in that width.
        QTest::newRow("offset plus size wraps to a small number")
            << with32(with32(arrow, kEntryOffsetAt, 0xFFFFFFF0), kEntrySizeAt, 0x30);
        // The entry still states the full size, so the file ends before its image does.
        QTest::newRow("file cut short") << cutShort(arrow, 100, false);
        QTest::newRow("truncated image data") << cutShort(arrow, 100, true);
        // The mask comes last in the image and takes 4 bytes * 32 rows = 128, so the colours are
        // whole and the mask is gone.
        QTest::newRow("mask missing") << cutShort(arrow, 128, true);
        // Leaves 22 + 40 = 62 bytes: the directory and the bitmap's header, with no palette or
        // pixels.
        QTest::newRow("bitmap header only") << cutShort(arrow, arrow.size() - kImageAt - 40, true);
        // Writing 16 bits clears the entry's width and height together, so it states 256 by 256,
        // the most it can. The bitmap's own width is then 1,048,576.
        QTest::newRow("bitmap wider than any cursor")
            << with32(with16(arrow, kEntryWidthAt, 0), kBitmapWidthAt, 0x100000);
        QTest::newRow("bitmap narrower than its entry") << with32(arrow, kBitmapWidthAt, 16);
        QTest::newRow("zero bit depth") << with16(arrow, kBitCountAt, 0);
        // The image is 32 pixels wide, so 32 is the first position outside it.
        QTest::newRow("hotspot right of the image") << with16(arrow, kHotspotXAt, 32);
        QTest::newRow("hotspot below the image") << with16(arrow, kHotspotYAt, 32);
        // The entry reads 44 here, as 300 does not fit its byte; the PNG's own size is what is too
        // large.
        QTest::newRow("png entry larger than any cursor") << cursorHoldingPng(300);
        QTest::newRow("not a cursor at all: png") << pngOfSide(32);
        QTest::newRow("not a cursor at all: text") << QByteArray("#!/bin/sh\necho cursor\n");
    }

    void rejectsMalformedInput()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!decodeCursor(bytes));
    }

    void refusesWhatIsNotARegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << QStringLiteral("missing");
        QTest::newRow("fifo with no writer") << QStringLiteral("fifo");
        QTest::newRow("directory") << QStringLiteral("directory");
        QTest::newRow("endless device") << QStringLiteral("device");
    }

    // A FIFO or a device would block or never end if read; both come back at once.
    void refusesWhatIsNotARegularFile()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Nothing is made at this path for the "missing" row, which needs no branch below.
        QString path = dir.filePath(QStringLiteral("Hwarrow.cur"));
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == QLatin1String("directory"))
            path = dir.path();
        else if (kind == QLatin1String("device"))
            path = QStringLiteral("/dev/zero");
        QVERIFY(!readCursorFile(path.toStdString()));
    }

    void limitsTheFileSize_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");

        const QByteArray arrow = arrowBytes();
        QTest::newRow("the arrow") << arrow << true;
        QTest::newRow("empty") << QByteArray() << false;
        // Bytes after the image do not matter to the decoder, so the padding changes nothing but
        // the size: 1,048,576 bytes are still read, one more is refused.
        QTest::newRow("exactly 1 MiB") << arrow + QByteArray(kMebibyte - arrow.size(), 'x') << true;
        QTest::newRow("1 MiB and a byte")
            << arrow + QByteArray(kMebibyte + 1 - arrow.size(), 'x') << false;
    }

    void limitsTheFileSize()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("Hwarrow.cur"));
        writeFile(path, bytes);
        const auto cursor = readCursorFile(path.toStdString());
        QCOMPARE(cursor.has_value(), accepted);
        if (accepted)
            QCOMPARE(cursor->hotspot, arrowHotspot);
    }
};

QTEST_MAIN(CurFileTest)
#include "curfiletest.moc"
