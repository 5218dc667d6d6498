#include "toolkit/picturebox.h"

#include <QPainter>

PictureBox::PictureBox(QWidget *parent, bool transparent) : QWidget(parent), m_transparent(transparent)
{
    if (transparent)
        setAttribute(Qt::WA_TranslucentBackground);
}

void PictureBox::setPicture(const QImage &image)
{
    m_canvas.resize(image.width(), image.height());
    QPainter painter(&m_canvas.image());
    painter.drawImage(0, 0, image);
    painter.end();
    update();
}

void PictureBox::setTransparent(bool transparent)
{
    m_transparent = transparent;
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    const QImage &image = m_canvas.image();
    if (image.isNull())
        return;
    QPainter painter(this);
    if (!m_transparent) {
        painter.drawImage(0, 0, image);
        return;
    }
    // The masked copy is rebuilt only when the bitmap has changed since the last paint.
    if (m_maskedKey != image.cacheKey() || m_masked.size() != image.size()) {
        m_masked = image.convertToFormat(QImage::Format_ARGB32);
        const QRgb key = image.pixel(0, image.height() - 1) | 0xff000000u;
        for (int y = 0; y < m_masked.height(); ++y) {
            auto *row = reinterpret_cast<QRgb *>(m_masked.scanLine(y));
            for (int x = 0; x < m_masked.width(); ++x)
                if ((row[x] | 0xff000000u) == key)
                    row[x] = 0;
        }
        m_maskedKey = image.cacheKey();
    }
    painter.drawImage(0, 0, m_masked);
}
