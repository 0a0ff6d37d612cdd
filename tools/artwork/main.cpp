// Draws the program's own artwork: toolbar icons, the General page picture and
// the two pictures of the transfer dialog. Run by scripts/make-artwork.sh; the
// PNG files it writes are committed under resources/.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <functional>

namespace {

using DrawFn = std::function<void(QPainter&)>;

// A palette shared by several drawing functions below, so a change here recolours every icon and
// picture that uses it.
const QColor kNavy(0x1F, 0x3A, 0x5F);
const QColor kSea(0x1C, 0x7C, 0x9C);
const QColor kOutline(0x3C, 0x46, 0x52);
const QColor kPaper(0xFB, 0xFB, 0xF8);
const QColor kFolder(0xE8, 0xB5, 0x3A);
const QColor kFolderDark(0xC8, 0x92, 0x1E);
const QColor kGreen(0x2E, 0x9D, 0x4E);
const QColor kOrange(0xE0, 0x7A, 0x1F);
const QColor kRadioBody(0x33, 0x39, 0x42);
const QColor kScreen(0xB9, 0xE0, 0xD2);

// Background the pictures are shown on; half-covered edge pixels blend into it.
const QColor kDialogFace(0xEF, 0xEF, 0xEF);

// Renders a drawing in a 32-unit square at size pixels, transparent elsewhere.
QImage RenderIcon(int size, const DrawFn& draw) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Every draw function works in 32 × 32 units, and this scale maps them to the target: 20 px
    // gives 0.625 px per unit, 40 px gives 1.25.
    p.scale(size / 32.0, size / 32.0);
    draw(p);
    return image;
}

// Flattens an antialiased drawing onto an opaque key colour: nearly clear
// pixels become the key (shown transparent), edges blend with the dialog face.
QImage Flatten(const QImage& drawn, const QColor& key) {
    QImage out(drawn.size(), QImage::Format_RGB32);
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor c = QColor::fromRgba(drawn.pixel(x, y));
            // Pixels below alpha 96 of 255 become the key whole: alpha 95 turns into the key and
            // 96 is blended, so faint antialiased fringes disappear.
            if (c.alpha() < 96) {
                out.setPixelColor(x, y, key);
                continue;
            }
            // Blends over kDialogFace by coverage a: with a = 0.5 and a red of 31, 31 × 0.5 + 239
            // × 0.5 = 135, and int() truncates any fraction.
            const double a = c.alphaF();
            QColor mixed(int(c.red() * a + kDialogFace.red() * (1 - a)),
                         int(c.green() * a + kDialogFace.green() * (1 - a)),
                         int(c.blue() * a + kDialogFace.blue() * (1 - a)));
            // The key colour must never appear inside the drawing.
            if (mixed == key) {
                // darker(101) moves a colour just off the key; white becomes about 252 in each
                // channel.
                mixed = mixed.darker(101);
            }
            out.setPixelColor(x, y, mixed);
        }
    }
    return out;
}

// A sheet with a folded top-right corner, used by DrawNew; the ear triangle is filled grey over
// the sheet with the same pen.
void Page(QPainter& p) {
    QPainterPath page;
    page.moveTo(7, 3);
    page.lineTo(20, 3);
    page.lineTo(26, 9);
    page.lineTo(26, 29);
    page.lineTo(7, 29);
    page.closeSubpath();
    p.setPen(QPen(kOutline, 1.6));
    p.setBrush(kPaper);
    p.drawPath(page);
    p.setBrush(QColor(0xD8, 0xDC, 0xE2));
    QPainterPath ear;
    ear.moveTo(20, 3);
    ear.lineTo(20, 9);
    ear.lineTo(26, 9);
    ear.closeSubpath();
    p.drawPath(ear);
}

void DrawNew(QPainter& p) {
    Page(p);
    p.setPen(QPen(kGreen, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16.5, 14), QPointF(16.5, 24));
    p.drawLine(QPointF(11.5, 19), QPointF(21.5, 19));
}

void DrawOpen(QPainter& p) {
    // The back panel with its tab is drawn first, so the lighter front, slanted to the right,
    // covers its lower part.
    p.setPen(QPen(kFolderDark, 1.6));
    p.setBrush(kFolderDark);
    QPainterPath back;
    back.moveTo(3, 8);
    back.lineTo(11, 8);
    back.lineTo(14, 11);
    back.lineTo(27, 11);
    back.lineTo(27, 26);
    back.lineTo(3, 26);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(kFolder);
    QPainterPath front;
    front.moveTo(3, 26);
    front.lineTo(8, 15);
    front.lineTo(30, 15);
    front.lineTo(26, 26);
    front.closeSubpath();
    p.drawPath(front);
}

void DrawSave(QPainter& p) {
    // A rounded square body, then a paper label with a small blue slot and a pale lower plate; the
    // pen is switched off after the body so the inner parts have no outline.
    p.setPen(QPen(kNavy.darker(130), 1.6));
    p.setBrush(QColor(0x2F, 0x5E, 0x9E));
    p.drawRoundedRect(QRectF(4, 4, 24, 24), 2.5, 2.5);
    p.setBrush(kPaper);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(9, 5, 14, 9));
    p.setBrush(QColor(0x2F, 0x5E, 0x9E));
    p.drawRect(QRectF(18, 6.5, 3, 6));
    p.setBrush(QColor(0xDD, 0xE3, 0xEA));
    p.drawRoundedRect(QRectF(8, 18, 16, 9), 1, 1);
}

void DrawPrint(QPainter& p) {
    // Drawn back to front: paper in the feed, the grey body over it, then the output sheet over
    // the body with two text lines and a green lamp.
    p.setPen(QPen(kOutline, 1.6));
    p.setBrush(kPaper);
    p.drawRect(QRectF(9, 3, 14, 10));
    p.setBrush(QColor(0x8A, 0x94, 0xA0));
    p.drawRoundedRect(QRectF(3, 11, 26, 12), 2.5, 2.5);
    p.setBrush(kPaper);
    p.drawRect(QRectF(9, 18, 14, 11));
    p.setPen(QPen(QColor(0x9A, 0xA4, 0xB0), 1.2));
    p.drawLine(QPointF(12, 22), QPointF(20, 22));
    p.drawLine(QPointF(12, 25), QPointF(20, 25));
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawEllipse(QPointF(25, 15), 1.4, 1.4);
}

// A handheld radio standing in the box left, top, with the given height.
void Radio(QPainter& p, double left, double top, double height) {
    // Width follows height at 0.42, so the radio keeps its shape at any size: height 28 gives w =
    // 11.76. The antenna runs from top to 0.3 × height and overlaps the body, which starts at 0.24
    // × height. The keys are a 3 × 3 grid of dots below the screen.
    const double w = height * 0.42;
    p.setPen(Qt::NoPen);
    p.setBrush(kRadioBody);
    p.drawRoundedRect(QRectF(left + w * 0.18, top, w * 0.16, height * 0.3), w * 0.08, w * 0.08);
    const QRectF body(left, top + height * 0.24, w, height * 0.76);
    p.drawRoundedRect(body, w * 0.18, w * 0.18);
    p.setBrush(kScreen);
    p.drawRoundedRect(
        QRectF(body.left() + w * 0.16, body.top() + height * 0.09, w * 0.68, height * 0.18),
        w * 0.05, w * 0.05);
    p.setBrush(QColor(0x6B, 0x75, 0x82));
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            p.drawEllipse(QPointF(body.left() + w * (0.27 + 0.23 * col),
                                  body.top() + height * (0.4 + 0.1 * row)),
                          w * 0.07, w * 0.07);
        }
    }
}

void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour, double width) {
    const QLineF line(from, to);
    QLineF head = line;
    // The shaft stops 1.3 × width short of the tip and has a flat cap. The head is a triangle from
    // the tip back to that point, reaching 1.3 × width to each side: width 4 gives a head 5.2 long
    // and 10.4 wide.
    head.setLength(line.length() - width * 1.3);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(head);
    QLineF normal = line.normalVector();
    normal.setLength(width * 1.3);
    const QPointF side = normal.p2() - normal.p1();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({to, head.p2() + side, head.p2() - side}));
}

// The radio stands on the left and a green arrow points right, away from it; DrawDownload mirrors
// this with an orange arrow running into a radio on the right.
void DrawUpload(QPainter& p) {
    Radio(p, 2, 2, 28);
    Arrow(p, QPointF(16, 20), QPointF(30, 20), kGreen, 4);
}

void DrawDownload(QPainter& p) {
    Radio(p, 18, 2, 28);
    Arrow(p, QPointF(2, 20), QPointF(17, 20), kOrange, 4);
}

void DrawHelp(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2A, 0x6F, 0xC9));
    p.drawEllipse(QRectF(3, 3, 26, 26));
    // The question mark is drawn as text, so how it looks depends on the fonts present where the
    // tool runs; it is 20 px, centred in the 26-unit circle.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, QStringLiteral("?"));
}

void DrawApp(QPainter& p) {
    QLinearGradient sea(0, 0, 0, 32);
    sea.setColorAt(0, kSea);
    sea.setColorAt(1, kNavy);
    p.setPen(Qt::NoPen);
    p.setBrush(sea);
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    p.setBrush(QColor(0xF4, 0xF6, 0xF8));
    p.drawRoundedRect(QRectF(12.5, 3.5, 2.2, 8), 1, 1);
    p.drawRoundedRect(QRectF(10, 9, 12, 20), 3, 3);
    p.setBrush(kScreen);
    p.drawRoundedRect(QRectF(12, 11.5, 8, 5), 1, 1);
}

// 97 x 95 pictures of the transfer dialog, white shown as transparent.
QImage TransferPicture(const DrawFn& draw) {
    QImage image(97, 95, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    // White is the key here, so any blended pixel that comes out pure white is nudged off it by
    // Flatten.
    p.end();
    return Flatten(image, Qt::white);
}

void DrawRadioPicture(QPainter& p) {
    const double height = 82;
    // Centres the radio: width 82 × 0.42 = 34.44, so left = (97 − 34.44) / 2 = 31.28.
    const double left = (97 - height * 0.42) / 2;
    Radio(p, left, 11, height);
    // Radio waves leave the antenna tip towards the upper right.
    const QPointF tip(left + height * 0.42 * 0.26, 13);
    p.setPen(QPen(kSea, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Arc angles are in sixteenths of a degree: the arcs start at 5° and sweep 70°
    // counterclockwise from three o'clock, so two rings of radius 9 and 17 open up and to the
    // right of the antenna's middle, at w × 0.26.
    for (double radius : {9.0, 17.0}) {
        p.drawArc(QRectF(tip.x() - radius, tip.y() - radius, 2 * radius, 2 * radius), 5 * 16,
                  70 * 16);
    }
}

// A monitor with a gradient screen holding four bars, 50 and 38 units wide in turn, then a stand
// and a grey keyboard bar below.
void DrawComputerPicture(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4A, 0x52, 0x5E));
    p.drawRoundedRect(QRectF(6, 10, 85, 58), 5, 5);
    QLinearGradient glass(0, 15, 0, 62);
    glass.setColorAt(0, QColor(0x3F, 0x8F, 0xC4));
    glass.setColorAt(1, QColor(0x1E, 0x4D, 0x7A));
    p.setBrush(glass);
    p.drawRect(QRectF(11, 15, 75, 48));
    p.setBrush(QColor(0xDC, 0xEB, 0xF5));
    for (int row = 0; row < 4; ++row) {
        p.drawRect(QRectF(18, 22 + row * 9, row % 2 == 0 ? 50 : 38, 4));
    }
    p.setBrush(QColor(0x4A, 0x52, 0x5E));
    p.drawRect(QRectF(42, 68, 13, 10));
    p.drawRoundedRect(QRectF(26, 78, 45, 7), 3, 3);
    p.setBrush(QColor(0x8A, 0x94, 0xA0));
    p.drawRoundedRect(QRectF(14, 87, 69, 6), 2, 2);
}

// The General page banner, 350 x 65; 0xFEFEFE marks what is transparent.
QImage GeneralPicture() {
    QImage image(350, 65, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient sea(0, 0, 350, 65);
    sea.setColorAt(0, kNavy);
    sea.setColorAt(1, kSea);
    p.setPen(Qt::NoPen);
    p.setBrush(sea);
    p.drawRoundedRect(QRectF(0.5, 0.5, 349, 64), 10, 10);
    // Waves along the bottom.
    p.setBrush(QColor(255, 255, 255, 34));
    QPainterPath wave;
    wave.moveTo(0, 50);
    // Eleven segments of 35 units, with control points alternating between y 42 and 46. The last
    // segment reaches x = 385, past the right edge, and the rounded clip below trims it along with
    // the corners.
    for (int x = 0; x <= 350; x += 35) {
        wave.quadTo(x + 17.5, 42 + (x / 35 % 2) * 4, x + 35, 50);
    }
    wave.lineTo(350, 65);
    wave.lineTo(0, 65);
    wave.closeSubpath();
    p.setClipPath([] {
        QPainterPath clip;
        clip.addRoundedRect(QRectF(0.5, 0.5, 349, 64), 10, 10);
        return clip;
    }());
    p.drawPath(wave);
    p.setClipping(false);

    p.save();
    // Draws the radio again at 53 px (53/32 on its 32-unit coordinates) from (14, 6); save and
    // restore keep the text below in plain pixels.
    p.translate(14, 6);
    p.scale(53 / 32.0, 53 / 32.0);
    p.setBrush(QColor(0xF4, 0xF6, 0xF8));
    p.drawRoundedRect(QRectF(12.5, 1, 2.2, 9), 1, 1);
    p.drawRoundedRect(QRectF(10, 8, 12, 23), 3, 3);
    p.setBrush(kScreen);
    p.drawRoundedRect(QRectF(12, 10.5, 8, 5.5), 1, 1);
    p.restore();

    QFont title(QStringLiteral("DejaVu Sans"));
    title.setPixelSize(30);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRectF(62, 6, 120, 36), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("PL46"));
    QFont line(QStringLiteral("DejaVu Sans"));
    line.setPixelSize(13);
    p.setFont(line);
    p.setPen(QColor(0xE4, 0xF1, 0xF7));
    p.drawText(QRectF(150, 9, 190, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("KH250S / KH350S"));
    p.drawText(QRectF(150, 27, 190, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Marine VHF programming"));
    p.end();
    // 0xFEFEFE is the key rather than white, so pure white title pixels are left as they are
    // instead of being nudged off the key.
    return Flatten(image, QColor(0xFE, 0xFE, 0xFE));
}

bool Save(const QImage& image, const QString& path) {
    // The format comes from the file suffix; a failed write is reported with its path on standard
    // error.
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Created first because drawing text with QFont needs a QGuiApplication; it also removes any
    // Qt options it knows from argc and argv before the count is checked.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: pl46artwork <resources directory>\n");
        // Code 2 marks wrong usage; code 1 is kept for a failed write.
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    out.mkpath(QStringLiteral("icons"));
    out.mkpath(QStringLiteral("pictures"));

    const struct {
        const char* name;
        DrawFn draw;
    } icons[] = {
        {"new", DrawNew},     {"open", DrawOpen},     {"save", DrawSave},
        {"print", DrawPrint}, {"upload", DrawUpload}, {"download", DrawDownload},
        {"help", DrawHelp},   {"pl46", DrawApp},
    };
    // ok &= lets the loops go on after a failure, so every file is attempted and the exit code is
    // 1 if any write failed.
    bool ok = true;
    for (const auto& icon : icons) {
        const QString base = out.filePath(QStringLiteral("icons/") + QLatin1String(icon.name));
        ok &= Save(RenderIcon(20, icon.draw), base + QStringLiteral(".png"));
        ok &= Save(RenderIcon(40, icon.draw), base + QStringLiteral("@2x.png"));
    }
    // The program's icon in the sizes of the desktop's icon theme.
    for (const int size : {48, 128, 256}) {
        ok &= Save(RenderIcon(size, DrawApp),
                   out.filePath(QStringLiteral("icons/pl46-%1.png").arg(size)));
    }
    ok &= Save(GeneralPicture(), out.filePath(QStringLiteral("pictures/general.png")));
    ok &=
        Save(TransferPicture(DrawRadioPicture), out.filePath(QStringLiteral("pictures/radio.png")));
    ok &= Save(TransferPicture(DrawComputerPicture),
               out.filePath(QStringLiteral("pictures/computer.png")));
    return ok ? 0 : 1;
}
