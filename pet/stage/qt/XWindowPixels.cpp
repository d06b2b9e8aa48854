#include "pet/stage/qt/XWindowPixels.h"

#include "pet/desktop/qt/XConnection.h"

#include <QBackingStore>
#include <QEvent>
#include <QRegion>
#include <QtEndian>

#include <cstdlib>
#include <cstring>

namespace {

struct WindowPixelLayout {
    std::uint8_t depth = 0;
    xcb_visualtype_t visual{};
    bool found = false;
};

const xcb_visualtype_t* FindVisual(const xcb_setup_t* setup, xcb_visualid_t id)
{
    for (auto screens = xcb_setup_roots_iterator(setup); screens.rem != 0; xcb_screen_next(&screens)) {
        for (auto depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem != 0; xcb_depth_next(&depths)) {
            for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem != 0; xcb_visualtype_next(&visuals)) {
                if (visuals.data->visual_id == id)
                    return visuals.data;
            }
        }
    }
    return nullptr;
}

WindowPixelLayout LayoutOf(xcb_connection_t* connection, xcb_window_t window)
{
    const auto geometryCookie = xcb_get_geometry(connection, window);
    const auto attributesCookie = xcb_get_window_attributes(connection, window);
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(connection, geometryCookie, nullptr);
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(connection, attributesCookie, nullptr);
    WindowPixelLayout layout;
    if (geometry != nullptr && attributes != nullptr) {
        if (const xcb_visualtype_t* visual = FindVisual(xcb_get_setup(connection), attributes->visual)) {
            layout.depth = geometry->depth;
            layout.visual = *visual;
            layout.found = true;
        }
    }
    std::free(geometry);
    std::free(attributes);
    return layout;
}

// Whether pixels of `depth` travel as 32-bit words, each row padded to 32 bits.
bool ThirtyTwoBitsAPixel(const xcb_setup_t* setup, std::uint8_t depth)
{
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem != 0; xcb_format_next(&formats)) {
        if (formats.data->depth == depth)
            return formats.data->bits_per_pixel == 32 && formats.data->scanline_pad == 32;
    }
    return false;
}

bool LayoutFits(const xcb_setup_t* setup, const WindowPixelLayout& layout, QImage::Format format)
{
    const bool serverOrder = (setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) == (Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
    const bool rgbWords = layout.visual.red_mask == 0xff0000 && layout.visual.green_mask == 0xff00
                          && layout.visual.blue_mask == 0xff;
    // Qt keeps even an opaque window's picture as premultiplied ARGB; a 24-bit window takes the
    // same words and leaves their alpha byte unread.
    const bool formatFits = (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied)
                            && (layout.depth == 24 || layout.depth == 32);
    return layout.found && serverOrder && rgbWords && formatFits && ThirtyTwoBitsAPixel(setup, layout.depth);
}

QImage* ImageOf(QBackingStore& store)
{
    QPaintDevice* device = store.paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image)
        return nullptr;
    return static_cast<QImage*>(device);
}

void CopyRows(const uchar* from, qsizetype fromStride, uchar* to, qsizetype toStride, int rows, std::size_t rowBytes)
{
    for (int row = 0; row < rows; ++row)
        std::memcpy(to + row * toStride, from + row * fromStride, rowBytes);
}

} // namespace

std::unique_ptr<XWindowPixels> XWindowPixels::For(QWindow& window, QBackingStore& store)
{
    xcb_connection_t* connection = XConnection::Current();
    // With shared memory the server reads the picture while Qt's sends are under way; only Qt's
    // own paint calls wait for that.
    if (connection == nullptr || window.handle() == nullptr || qEnvironmentVariableIsEmpty("QT_XCB_NO_MITSHM"))
        return nullptr;
    const QImage* image = ImageOf(store);
    if (image == nullptr)
        return nullptr;
    const QImage& picture = *image;
    // Until Qt's next paint the image may still be the one of the window's old scale, and its old
    // pixels: the window's own scale tells.
    if (window.devicePixelRatio() != 1.0 || picture.devicePixelRatio() != 1.0 || picture.size() != window.size())
        return nullptr;
    const WindowPixelLayout layout = LayoutOf(connection, static_cast<xcb_window_t>(window.winId()));
    if (!LayoutFits(xcb_get_setup(connection), layout, picture.format()))
        return nullptr;
    return std::unique_ptr<XWindowPixels>(new XWindowPixels(window, store, picture, connection, layout.depth));
}

XWindowPixels::XWindowPixels(QWindow& window, QBackingStore& store, const QImage& picture, xcb_connection_t* connection,
                             std::uint8_t depth)
    : window(window)
    , store(store)
    , pixels(picture.constBits())
    , size(picture.size())
    , stride(picture.bytesPerLine())
    , windowId(window.winId())
    , connection(connection)
    , depth(depth)
    , maxRequestBytes(static_cast<std::size_t>(xcb_get_maximum_request_length(connection)) * 4)
    , gc(xcb_generate_id(connection))
{
    // A put reads no other drawable, so it has nothing to expose.
    const std::uint32_t noExposures = 0;
    xcb_create_gc(connection, gc, static_cast<xcb_window_t>(windowId), XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    window.installEventFilter(this);
}

XWindowPixels::~XWindowPixels()
{
    if (XConnection::Current() == connection)
        xcb_free_gc(connection, gc);
}

bool XWindowPixels::Serves(const QWindow& other, const QBackingStore& otherStore) const
{
    return valid && &other == &window && &otherStore == &store && Picture() != nullptr;
}

QImage* XWindowPixels::Picture() const
{
    QImage* picture = ImageOf(store);
    if (picture == nullptr || picture->constBits() != pixels || picture->size() != size || picture->bytesPerLine() != stride
        || picture->devicePixelRatio() != 1.0 || window.devicePixelRatio() != 1.0)
        return nullptr;
    return picture;
}

void XWindowPixels::Show(const QRect& part)
{
    if (const QImage* picture = Picture())
        Show(*picture, part);
}

void XWindowPixels::Show(const QImage& picture, const QRect& part)
{
    if (part.isEmpty())
        return;
    if (Put(picture, part)) {
        unsynced |= part;
        return;
    }
    // Too large for one request: Qt sends it its own way.
    HandBackToQt(part);
    store.flush(part, &window);
}

bool XWindowPixels::Put(const QImage& picture, const QRect& part)
{
    if (!picture.rect().contains(part))
        return false;
    const auto rowBytes = static_cast<std::size_t>(part.width()) * 4;
    const std::size_t bytes = rowBytes * static_cast<std::size_t>(part.height());
    if (sizeof(xcb_put_image_request_t) + bytes > maxRequestBytes)
        return false;
    rows.resize(bytes);
    CopyRows(picture.constScanLine(part.y()) + part.x() * 4, picture.bytesPerLine(), rows.data(),
             static_cast<qsizetype>(rowBytes), part.height(), rowBytes);
    xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, static_cast<xcb_window_t>(windowId), gc,
                  static_cast<std::uint16_t>(part.width()), static_cast<std::uint16_t>(part.height()),
                  static_cast<std::int16_t>(part.x()), static_cast<std::int16_t>(part.y()), 0, depth,
                  static_cast<std::uint32_t>(bytes), rows.data());
    xcb_flush(connection);
    return true;
}

void XWindowPixels::HandBackToQt(const QRect& part)
{
    // A paint of the pixels already there: the backing store takes the area as new, and its next
    // flush there sends the picture's pixels to its pixmap before copying them to the window. A
    // translucent window's paint begins by clearing the area, so the pixels are put back.
    // Qt's beginPaint may hand out a new image for the pixels: the one before it is gone.
    const QImage* before = Picture();
    if (before == nullptr)
        return;
    const QRect kept = part & before->rect();
    const QImage shown = before->copy(kept);
    store.beginPaint(kept);
    if (QImage* picture = ImageOf(store); picture != nullptr && picture->rect().contains(kept))
        CopyRows(shown.constBits(), shown.bytesPerLine(), picture->scanLine(kept.y()) + kept.x() * 4, picture->bytesPerLine(),
                 kept.height(), static_cast<std::size_t>(kept.width()) * 4);
    store.endPaint();
}

bool XWindowPixels::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &window)
        return false;
    switch (event->type()) {
    case QEvent::Expose:
        if (valid && !unsynced.isEmpty()) {
            HandBackToQt(unsynced);
            unsynced = QRect();
        }
        break;
    // A new size or screen gets the backing store a new picture, and a native window that goes
    // takes its id and visual with it.
    case QEvent::Resize:
    case QEvent::ScreenChangeInternal:
    case QEvent::PlatformSurface:
        valid = false;
        break;
    default:
        break;
    }
    return false;
}
