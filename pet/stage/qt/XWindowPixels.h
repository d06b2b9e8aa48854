#pragma once

#include <QImage>
#include <QObject>
#include <QRect>
#include <QWindow>

#include <xcb/xcb.h>

#include <memory>
#include <vector>

class QBackingStore;

// A window's backing store drawn into and sent to its X window without Qt's paint and flush
// calls. Each of the pet's ticks changes a few thousand pixels; Qt's own way to show them (begin
// and end a paint, then flush: set a clip, put the image into a pixmap of Qt's, clip again, copy
// that pixmap to the window, clear the clip) costs the tick more than everything else the program
// does in it. Here the changed rectangle goes to the window as one PutImage. Qt's pixmap no longer
// holds those pixels, so before Qt next shows the window from its pixmap (an exposure) the areas
// sent this way are handed back to the backing store as painted, and Qt sends them there first.
// On X without shared memory the backing store's picture is plain memory of the program's own,
// so drawing into it between Qt's paints races with nothing.
class XWindowPixels : public QObject {
public:
    // Null unless `window` is an X window whose backing store `store` keeps its picture in plain
    // memory as 32-bit words in the server's own layout (RGB32 or premultiplied ARGB32 on a 24- or
    // 32-bit visual with 8 bits each for red, green and blue, in this machine's byte order). Asks
    // the server about the window: one round trip.
    static std::unique_ptr<XWindowPixels> For(QWindow& window, QBackingStore& store);
    ~XWindowPixels() override;

    // Whether the pixels still go to `window`, drawn in the picture of `store`: not once the
    // window has a new size or screen or its native window has gone, nor once the backing store
    // has a new picture.
    bool Serves(const QWindow& window, const QBackingStore& store) const;
    // The same, as far as the window's events tell, without asking Qt: for every tick.
    bool Valid() const { return valid; }
    // The backing store's picture, one pixel for each of the window's: null once the backing store
    // paints into other pixels.
    QImage* Picture() const;
    // Shows `part` of the picture, drawn since the last call, in the window.
    void Show(const QRect& part);
    // The same for a picture Picture() has just returned: a walking tick looks it up once.
    void Show(const QImage& picture, const QRect& part);
    // The areas shown since Qt last sent its pixmap's pixels (tests).
    QRect Unsynced() const { return unsynced; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    XWindowPixels(QWindow& window, QBackingStore& store, const QImage& picture, xcb_connection_t* connection, std::uint8_t depth);
    bool Put(const QImage& picture, const QRect& part);
    void HandBackToQt(const QRect& part);

    QWindow& window;
    QBackingStore& store;
    // The pixels found for the window, not the image Qt hands out for them: with Qt's own scaling
    // that image is a new one at every paint of Qt's, over the same pixels.
    const uchar* pixels;
    QSize size;
    qsizetype stride;
    WId windowId;
    xcb_connection_t* connection;
    std::uint8_t depth;
    std::size_t maxRequestBytes;
    xcb_gcontext_t gc;
    std::vector<std::uint8_t> rows; // the part's rows, one after the other, as the request takes them
    QRect unsynced;
    bool valid = true;
};
