// The status box: shows the gallows picture the main window last drew.
#pragma once

#include "windows/Pictures.h"

#include <QWidget>
#include <vector>

namespace tarvolin {

class StatusBox : public QWidget {
    Q_OBJECT
public:
    explicit StatusBox(QWidget* parent = nullptr);

    // The eleven stage pictures, picture k for k misses; each is decoded when first shown.
    void setPictures(std::vector<LazyPicture> pictures);

    // Draws picture `stage` at the top-left corner and keeps showing it on every repaint.
    void showStage(int stage);
    // The picture on show, or -1 while none has been drawn.
    int stage() const { return stage_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The paint handler: redraws the picture on show after the box was covered.
    void verf();

    std::vector<LazyPicture> pictures_;
    int stage_ = -1;
};

}  // namespace tarvolin
