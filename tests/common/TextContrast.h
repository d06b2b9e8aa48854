#pragma once

// Measures how readable a text is where it shows: the window is drawn with and without the
// text, the pixels that change are the text's, and its colour is held against every pixel
// behind it (the contrast rule of the Web Content Accessibility Guidelines).

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QStyle>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>

namespace TextContrast {

inline double Luminance(QRgb pixel)
{
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
}

inline double Ratio(QRgb a, QRgb b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

inline QImage Draw(QWidget& window)
{
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The worst contrast of the text in `control` against what lies behind it in `window`; 1 when
// the text does not show at all. `showText` takes the text away (false) and back (true).
inline double Worst(QWidget& window, const QRect& place, const std::function<void(bool shown)>& showText)
{
    const QImage with = Draw(window);
    showText(false);
    const QImage without = Draw(window);
    showText(true);

    const qreal scale = with.devicePixelRatio();
    const QRect area = QRect(place.topLeft() * scale, place.size() * scale).intersected(with.rect());
    QRect textBox;
    QRgb textColour = 0;
    double strongest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (with.pixel(x, y) == without.pixel(x, y))
                continue;
            textBox |= QRect(x, y, 1, 1);
            // The glyphs' cores carry the text's own colour; their smoothed edges lie between.
            const double ratio = Ratio(with.pixel(x, y), without.pixel(x, y));
            if (ratio > strongest) {
                strongest = ratio;
                textColour = with.pixel(x, y);
            }
        }
    }
    if (textBox.isEmpty())
        return 1.0;
    double worst = 21.0;
    for (int y = textBox.top(); y <= textBox.bottom(); ++y) {
        for (int x = textBox.left(); x <= textBox.right(); ++x)
            worst = std::min(worst, Ratio(textColour, without.pixel(x, y)));
    }
    return worst;
}

// The same for a label's or a button's own text.
// The same for a control that is a widget of the window.
inline double Worst(QWidget& window, QWidget& control, const std::function<void(bool shown)>& showText)
{
    return Worst(window, QRect(control.mapTo(&window, QPoint(0, 0)), control.size()), showText);
}

inline double Worst(QWidget& window, QWidget& control)
{
    auto* label = qobject_cast<QLabel*>(&control);
    auto* button = qobject_cast<QAbstractButton*>(&control);
    const QString text = label != nullptr ? label->text() : button != nullptr ? button->text() : QString();
    return Worst(window, control, [&](bool shown) {
        const QString now = shown ? text : QString();
        if (label != nullptr)
            label->setText(now);
        else if (button != nullptr)
            button->setText(now);
    });
}

// Whether a control shows a text of its own.
inline bool HasText(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return !label->text().isEmpty();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return !button->text().isEmpty();
    return false;
}

// A light and a dark colour scheme as desktops hand them to Qt programs.
inline QPalette Light()
{
    return QApplication::style()->standardPalette();
}

inline QPalette Dark()
{
    QPalette dark;
    const QColor window(0x2b, 0x2b, 0x2b);
    const QColor text(0xee, 0xee, 0xee);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::BrightText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0x7b, 0xd9));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::Link, QColor(0x6f, 0xa8, 0xff));
    dark.setColor(QPalette::ToolTipBase, QColor(0x33, 0x33, 0x33));
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::PlaceholderText, QColor(0x99, 0x99, 0x99));
    dark.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    dark.setColor(QPalette::Midlight, QColor(0x45, 0x45, 0x45));
    dark.setColor(QPalette::Mid, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::Dark, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Shadow, Qt::black);
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    return dark;
}

// A data column "palette" with a row for each scheme.
inline void SchemeRows()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light scheme") << Light();
    QTest::newRow("dark scheme") << Dark();
}

// The scheme every window made from now on shows in.
inline void Apply(const QPalette& palette)
{
    QApplication::setPalette(palette);
}

} // namespace TextContrast
