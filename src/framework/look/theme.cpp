#include "framework/look/theme.h"

#include "framework/look/icons.h"
#include "framework/look/stretched.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QToolTip>

namespace vestar {
namespace {

constexpr QColor accent{0x1f, 0x6f, 0xb2};
constexpr QColor windowColour{0xf4, 0xf6, 0xf8};
constexpr QColor lineColour{0xcf, 0xd6, 0xde};
constexpr QColor headerColour{0xe9, 0xed, 0xf2};
constexpr QColor chosenColour{0xd3, 0xe4, 0xf5};
constexpr QColor mutedText{0x78, 0x82, 0x8e};

/// The colours of the palette's group in use, which is all that a drawing of a look can take from it: each field sets a
/// palette of its own for its status, so that palettes of the same colours differ by their cacheKey().
QString paletteColours(const QPalette& palette) {
    QString colours = QString::number(int(palette.currentColorGroup()));
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const QBrush& brush = palette.brush(QPalette::ColorRole(role));
        if (brush.style() == Qt::NoBrush)
            colours += u',';
        else if (brush.style() == Qt::SolidPattern)
            colours += u',' + QString::number(brush.color().rgba(), 36);
        else
            return QString("palette %1").arg(palette.cacheKey());
    }
    return colours;
}

/// Fusion with flat buttons, headers and tabs. A style rather than a style sheet, which would override the palettes
/// that fields colour themselves with, and make every widget slower to create.
class FlatStyle : public QProxyStyle {
public:
    FlatStyle() : QProxyStyle("Fusion") {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        switch (metric) {
        case PM_ButtonIconSize: return 18;
        case PM_ToolBarIconSize: return 20;
        case PM_HeaderMargin: return 4;
        case PM_DockWidgetSeparatorExtent: return 0;
        default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* details) const override {
        return hint == SH_LineEdit_PasswordCharacter ? '*' : QProxyStyle::styleHint(hint, option, widget, details);
    }

    // The menu bar asks for its overflow button's icon when it is made, and the first picture read loads every image
    // plugin; the button shows only when the menus do not fit.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
        if (option)
            return QProxyStyle::standardIcon(icon, option, widget);
        return deferredIcon([style = QPointer(this), icon, widget = QPointer(widget)] {
            return style ? style->QProxyStyle::standardIcon(icon, nullptr, widget) : QIcon();
        });
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        switch (element) {
        case PE_PanelButtonCommand: return drawButton(*option, *painter);
        case PE_IndicatorTabClose: return drawTabCross(*option, *painter);
        case PE_PanelStatusBar: return painter->fillRect(QRect(0, 0, option->rect.width(), 1), lineColour);
        case PE_FrameTabWidget: return drawPanel(option->rect, windowColour, lineColour, *painter);
        case PE_FrameLineEdit: return drawLineEditFrame(*option, *painter, widget);
        default: return QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        switch (element) {
        case CE_HeaderSection: return drawHeader(option->rect, sectionColour(*option, widget), *painter);
        case CE_HeaderEmptyArea: return drawHeader(option->rect.adjusted(0, 0, 1, 0), headerColour, *painter);
        case CE_TabBarTabShape: return drawTab(*option, *painter);
        // A bar that takes the colour of the page it serves says so by its palette.
        case CE_ToolBar: return painter->fillRect(option->rect, option->palette.window());
        default: return QProxyStyle::drawControl(element, option, painter, widget);
        }
    }

private:
    /// Fusion's frame, whose look follows from the field's state, palette and direction.
    void drawLineEditFrame(const QStyleOption& option, QPainter& painter, const QWidget* widget) const {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(&option);
        if (!frame)
            return QProxyStyle::drawPrimitive(PE_FrameLineEdit, &option, &painter, widget);
        const QString look = QString("lineedit:%1:%2:%3:%4:%5")
                                 .arg(int(option.state))
                                 .arg(paletteColours(option.palette))
                                 .arg(int(option.direction))
                                 .arg(frame->lineWidth)
                                 .arg(int(frame->features));
        drawStretched(painter, option.rect, look, 4, [&](QPainter& target, const QRect& rect) {
            QStyleOptionFrame sized = *frame;
            sized.rect = rect;
            QProxyStyle::drawPrimitive(PE_FrameLineEdit, &sized, &target, widget);
        });
    }

    static void drawPanel(const QRect& rect, const QColor& fill, const QColor& border, QPainter& painter) {
        const QString look = QString("panel:%1:%2").arg(fill.rgba()).arg(border.rgba());
        drawStretched(painter, rect, look, 4, [&](QPainter& target, const QRect& area) {
            target.save();
            target.setRenderHint(QPainter::Antialiasing);
            target.setPen(border);
            target.setBrush(fill);
            target.drawRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
            target.restore();
        });
    }

    static void drawButton(const QStyleOption& option, QPainter& painter) {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
        const bool stressed = option.state & State_HasFocus || (button && button->features & button->DefaultButton);
        if (!(option.state & State_Enabled))
            return drawPanel(option.rect, windowColour, lineColour, painter);
        const QColor fill = option.state & (State_Sunken | State_On) ? chosenColour
                            : option.state & State_MouseOver         ? QColor(0xe9, 0xf2, 0xfb)
                                                                     : QColor(Qt::white);
        drawPanel(option.rect, fill, stressed ? accent : lineColour.darker(115), painter);
    }

    static void drawTabCross(const QStyleOption& option, QPainter& painter) {
        if (option.state & State_Raised)
            drawPanel(option.rect.adjusted(1, 1, -1, -1), lineColour, lineColour, painter);
        const QPointF centre = QRectF(option.rect).center();
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(mutedText.darker(130), 1.4, Qt::SolidLine, Qt::RoundCap));
        for (const QPointF arm : {QPointF(3.5, 3.5), QPointF(3.5, -3.5)})
            painter.drawLine(centre - arm, centre + arm);
        painter.restore();
    }

    /// The background that the header's model gives the section, or the style's own.
    static QColor sectionColour(const QStyleOption& option, const QWidget* widget) {
        const auto* header = qobject_cast<const QHeaderView*>(widget);
        const auto* section = qstyleoption_cast<const QStyleOptionHeader*>(&option);
        if (!header || !section || !header->model())
            return headerColour;
        const QVariant given = header->model()->headerData(section->section, header->orientation(), Qt::BackgroundRole);
        return given.canConvert<QColor>() && given.value<QColor>().isValid() ? given.value<QColor>() : headerColour;
    }

    static void drawHeader(const QRect& rect, const QColor& fill, QPainter& painter) {
        painter.fillRect(rect, lineColour);
        painter.fillRect(rect.adjusted(0, 0, -1, -1), fill);
    }

    static void drawTab(const QStyleOption& option, QPainter& painter) {
        const QRect rect = option.rect;
        const bool selected = option.state & State_Selected;
        painter.fillRect(rect, lineColour);
        painter.fillRect(rect.adjusted(1, 1, 0, selected ? 0 : -1), selected ? windowColour : headerColour.darker(103));
        painter.fillRect(rect.right(), rect.top(), 1, rect.height(), lineColour);
        if (selected)
            painter.fillRect(rect.left(), rect.top(), rect.width(), 2, accent);
    }
};

QPalette lightPalette() {
    QPalette palette(Qt::white, windowColour);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, Qt::black);
        palette.setColor(QPalette::Disabled, role, mutedText);
    }
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, windowColour);
    palette.setColor(QPalette::AlternateBase, QColor(0xf7, 0xf9, 0xfb));
    palette.setColor(QPalette::Mid, lineColour);
    palette.setColor(QPalette::Highlight, accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, accent);
    palette.setColor(QPalette::PlaceholderText, mutedText);
    palette.setColor(QPalette::ToolTipBase, Qt::white);
    palette.setColor(QPalette::ToolTipText, Qt::black);
    return palette;
}

QFont baseFont() {
    // The two have the same measures, so that a form fits the screen alike everywhere.
    QFont font(QStringList{"Liberation Sans", "Arial"});
    font.setPointSizeF(9);
    // Unhinted, FreeType draws a glyph for less than half of what the autohinter costs it, and its advance needs no
    // drawing at all: text stands where it stood, the hinting having moved its strokes by less than a pixel.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

void applyTheme() {
    QApplication::setStyle(new FlatStyle);
    QApplication::setPalette(lightPalette());
    QToolTip::setPalette(lightPalette());

    // The dark icons would vanish on the accent colour.
    QPalette menus = lightPalette();
    menus.setColor(QPalette::Highlight, chosenColour);
    menus.setColor(QPalette::HighlightedText, Qt::black);
    QApplication::setPalette(menus, "QMenu");

    QApplication::setFont(baseFont());
    QApplication::setWindowIcon(icon("vestar"));
}

QFont titleFont() {
    QFont font = QApplication::font();
    font.setPointSizeF(font.pointSizeF() * 2.3);
    font.setBold(true);
    return font;
}

QFont tagFont() {
    QFont font = QApplication::font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    font.setBold(true);
    return font;
}

} // namespace vestar
