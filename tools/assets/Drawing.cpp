#include "Drawing.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace assets {
namespace {

// Every outline runs clockwise on the screen, built from straight lines and circular arcs only, so
// that the symbols stay smooth at any size and can be filled or stroked alike.

// The angle of `point` on the circle about `centre`, in Qt's degrees (counter-clockwise, y up).
double angleOf(QPointF centre, QPointF point)
{
    return std::atan2(-(point.y() - centre.y()), point.x() - centre.x()) * 180 / M_PI;
}

// Continues `path` (which stands at `from`) clockwise on the circle to `to`.
void arcClockwise(QPainterPath &path, QPointF centre, double r, QPointF from, QPointF to)
{
    const double start = angleOf(centre, from);
    double sweep = angleOf(centre, to) - start;
    while (sweep > 0)
        sweep -= 360;
    while (sweep <= -360)
        sweep += 360;
    path.arcTo(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), start, sweep);
}

// The tangent point from `tip` to the circle (centre, r) on its outer side (side -1 left, +1 right).
QPointF tangentPoint(QPointF tip, QPointF centre, double r, int side)
{
    const QPointF d = tip - centre;
    const double distance = std::hypot(d.x(), d.y());
    const double toTip = std::atan2(d.y(), d.x());
    const double spread = std::acos(r / distance);
    const QPointF a = centre + r * QPointF(std::cos(toTip + spread), std::sin(toTip + spread));
    const QPointF b = centre + r * QPointF(std::cos(toTip - spread), std::sin(toTip - spread));
    return (side < 0) == (a.x() < b.x()) ? a : b;
}

// Where two circles of radius r cross, the point farther from `inside`.
QPointF crossing(QPointF a, QPointF b, double r, QPointF inside)
{
    const QPointF m = (a + b) / 2;
    const QPointF ab = b - a;
    const double d = std::hypot(ab.x(), ab.y());
    const double h = std::sqrt(std::max(0.0, r * r - d * d / 4));
    const QPointF normal(-ab.y() / d, ab.x() / d);
    const QPointF p = m + h * normal, q = m - h * normal;
    return std::hypot(p.x() - inside.x(), p.y() - inside.y()) > std::hypot(q.x() - inside.x(), q.y() - inside.y()) ? p
                                                                                                                    : q;
}

// The point of the circle at x, on its lower half.
QPointF lowerPointAt(QPointF centre, double r, double x)
{
    const double dx = x - centre.x();
    return {x, centre.y() + std::sqrt(std::max(0.0, r * r - dx * dx))};
}

// A stem from (±half, top) flaring to a foot of ±foot at y = 0.5, with hollow sides. Runs from the
// right top corner down, across the foot and up to the left top corner.
void addStem(QPainterPath &path, QPointF rightTop, double foot)
{
    const double half = rightTop.x(), top = rightTop.y();
    path.quadTo(half + 0.01, 0.5 - 0.06, foot, 0.5);
    path.lineTo(-foot, 0.5);
    path.quadTo(-half - 0.01, 0.5 - 0.06, -half, top);
}

} // namespace

QPainterPath suitPath(Suit suit)
{
    QPainterPath path;
    switch (suit) {
    case Suit::Diamonds: {
        // Slightly hollow sides, as on printed cards.
        path.moveTo(0, -0.5);
        path.quadTo(0.16, -0.22, 0.38, 0);
        path.quadTo(0.16, 0.22, 0, 0.5);
        path.quadTo(-0.16, 0.22, -0.38, 0);
        path.quadTo(-0.16, -0.22, 0, -0.5);
        break;
    }
    case Suit::Hearts: {
        const double r = 0.265, lobeX = 0.235, lobeY = -0.225;
        const QPointF left(-lobeX, lobeY), right(lobeX, lobeY), tip(0, 0.5);
        const QPointF cleft(0, lobeY - std::sqrt(r * r - lobeX * lobeX));
        const QPointF leftTangent = tangentPoint(tip, left, r, -1), rightTangent = tangentPoint(tip, right, r, 1);
        path.moveTo(tip);
        path.lineTo(leftTangent);
        arcClockwise(path, left, r, leftTangent, cleft);
        arcClockwise(path, right, r, cleft, rightTangent);
        path.lineTo(tip);
        break;
    }
    case Suit::Spades: {
        const double r = 0.25, lobeX = 0.235, lobeY = 0.07, half = 0.045;
        const QPointF left(-lobeX, lobeY), right(lobeX, lobeY), tip(0, -0.5);
        const QPointF leftTangent = tangentPoint(tip, left, r, -1), rightTangent = tangentPoint(tip, right, r, 1);
        const QPointF rightJoin = lowerPointAt(right, r, half), leftJoin = lowerPointAt(left, r, -half);
        path.moveTo(tip);
        path.lineTo(rightTangent);
        arcClockwise(path, right, r, rightTangent, rightJoin);
        addStem(path, rightJoin, 0.17);
        arcClockwise(path, left, r, leftJoin, leftTangent);
        path.lineTo(tip);
        break;
    }
    case Suit::Clubs: {
        const double r = 0.215, half = 0.045;
        const QPointF top(0, -0.275), left(-0.255, 0.06), right(0.255, 0.06), middle(0, -0.05);
        const QPointF topLeft = crossing(top, left, r, middle), topRight = crossing(top, right, r, middle);
        const QPointF rightJoin = lowerPointAt(right, r, half), leftJoin = lowerPointAt(left, r, -half);
        path.moveTo(topLeft);
        arcClockwise(path, top, r, topLeft, topRight);
        arcClockwise(path, right, r, topRight, rightJoin);
        addStem(path, rightJoin, 0.17);
        arcClockwise(path, left, r, leftJoin, topLeft);
        break;
    }
    }
    path.closeSubpath();
    return path;
}

QPainterPath placed(const QPainterPath &path, QPointF centre, double height)
{
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(height, height);
    return t.map(path);
}

bool loadFonts(Fonts &fonts, QString &error)
{
    const QString folder = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
    auto load = [&](const char *file, QString &family) {
        const QString path = folder + QLatin1String(file);
        if (!QFile::exists(path)) {
            error = QStringLiteral("%1 is missing; install the Debian package fonts-dejavu-core").arg(path);
            return false;
        }
        const int id = QFontDatabase::addApplicationFont(path);
        const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty()) {
            error = QStringLiteral("%1 cannot be loaded as a font").arg(path);
            return false;
        }
        family = families.front();
        return true;
    };
    return load("DejaVuSans-Bold.ttf", fonts.sans) && load("DejaVuSerif-Bold.ttf", fonts.serif);
}

namespace {

QFont boldFont(const QString &family)
{
    QFont font(family);
    font.setBold(true);
    font.setPixelSize(100);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// `path` scaled so that its rows from `top`, `height` high, fill `box` from its top to its bottom,
// narrowed (never widened) to the box's width, its ink centred across it.
QPainterPath fitted(const QPainterPath &path, double top, double height, const QRectF &box)
{
    const QRectF ink = path.boundingRect();
    if (ink.isEmpty() || height <= 0)
        return path;
    const double sy = box.height() / height;
    const double sx = std::min(sy, box.width() / ink.width());
    QTransform t;
    t.translate(box.center().x(), box.top());
    t.scale(sx, sy);
    t.translate(-ink.center().x(), -top);
    return t.map(path);
}

} // namespace

QPainterPath fittedText(const QString &family, const QString &text, const QRectF &box)
{
    const QFont font = boldFont(family);
    QPainterPath capital;
    capital.addText(0, 0, font, QStringLiteral("H"));
    const QRectF cap = capital.boundingRect(); // from the cap line down to the baseline
    QPainterPath path;
    path.addText(0, 0, font, text);
    return fitted(path, cap.top(), cap.height(), box);
}

QPainterPath inkFittedText(const QString &family, const QString &text, const QRectF &box)
{
    QPainterPath path;
    path.addText(0, 0, boldFont(family), text);
    const QRectF ink = path.boundingRect();
    return fitted(path, ink.top(), ink.height(), box);
}

} // namespace assets
