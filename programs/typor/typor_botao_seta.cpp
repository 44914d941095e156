/*
 * Draws a 12-pixel black arrow, up or down, into a transparent pixmap and sets it as the button's
 * only content, so the direction shows as an icon and not as text.
 */
#include "programs/typor/typor_botao_seta.h"

#include "platform/ui/window/wnd.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>

void TyporDesenhaSeta(platform::ui::Wnd& botao, bool paraCima) {
    auto* widget = qobject_cast<QAbstractButton*>(botao.GetWidget());
    // Only a widget that is a QAbstractButton can take the icon; any other control is left as it
    // was.
    if (!widget) return;
    constexpr int kLado = 12;
    QPixmap figura(kLado, kLado);
    figura.fill(Qt::transparent);
    QPainter pintor(&figura);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(QColor(0, 0, 0));
    // A triangle on top of a shaft: the arrow of the button's direction.
    const QPolygon ponta = paraCima ? QPolygon({QPoint(6, 0), QPoint(12, 6), QPoint(0, 6)})
                                    : QPolygon({QPoint(6, 12), QPoint(12, 6), QPoint(0, 6)});
    pintor.drawPolygon(ponta);
    // The 4-pixel shaft, centred on x 6 like the head's tip, lies under the head for an up arrow
    // (y 6 to 12) and above it for a down arrow (y 0 to 6).
    pintor.drawRect(paraCima ? QRect(4, 6, 4, 6) : QRect(4, 0, 4, 6));
    // The painter is ended before the pixmap is made into an icon, so the drawing is finished when
    // it is used.
    pintor.end();
    // The text is emptied so that only the arrow shows.
    widget->setText(QString());
    widget->setIcon(QIcon(figura));
    widget->setIconSize(QSize(kLado, kLado));
}
