// The status box's drawing of the gallows pictures.
#include "windows/StatusBox.h"

#include <QAccessible>
#include <QPainter>

namespace tarvolin {

StatusBox::StatusBox(QWidget* parent) : QWidget(parent) {}

void StatusBox::setPictures(std::vector<LazyPicture> pictures)
{
    pictures_ = std::move(pictures);
    update();
}

void StatusBox::showStage(int stage)
{
    const bool changed = stage != stage_;
    stage_ = stage;
    update();
    // The box is named by the number of misses its picture shows.
    if (changed) {
        QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nameChanged);
    }
}

void StatusBox::paintEvent(QPaintEvent*)
{
    verf();
}

void StatusBox::verf()
{
    if (stage_ < 0 || stage_ >= static_cast<int>(pictures_.size())) return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, pictures_[static_cast<std::size_t>(stage_)].pixmap());
}

}  // namespace tarvolin
