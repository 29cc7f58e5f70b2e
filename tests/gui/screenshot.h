// What the picture tests share: the check that a window's controls stand whole and apart, and
// the picture written for a person to look at when AMBREL_SCREENSHOT_DIR names a folder.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/qt/handles.h"

namespace ambrel::test_support {

// Every shown control of the window's template stands inside the window, and no two overlap
// by more than `touching` pixels (a caption grown to a larger text may touch its neighbour).
inline void ExpectControlsInsideAndApart(const platform::CDialog& window, const std::string& where, int touching = 0) {
    const QWidget* area = platform::WidgetOf(window);
    std::vector<QRect> placed;
    for (const platform::ControlTemplate& control : window.GetTemplate().controls) {
        const QWidget* widget = platform::DlgItemWidget(window, control.id);
        if (!widget || widget->isHidden()) {
            continue;
        }
        const QRect rect(widget->mapTo(area, QPoint(0, 0)), widget->size());
        EXPECT_TRUE(area->rect().contains(rect)) << where << " " << control.id;
        for (const QRect& other : placed) {
            const QRect shared = other.intersected(rect);
            EXPECT_TRUE(shared.width() <= touching || shared.height() <= touching) << where << " " << control.id;
        }
        placed.push_back(rect);
    }
}

// The picture, as NAME.png in the folder AMBREL_SCREENSHOT_DIR names (nothing is written
// without one).
inline void SavePicture(const QPixmap& picture, const QString& name) {
    EXPECT_FALSE(picture.isNull()) << name.toStdString();
    if (const QString folder = qEnvironmentVariable("AMBREL_SCREENSHOT_DIR"); !folder.isEmpty()) {
        picture.save(QDir(folder).filePath(name + ".png"));
    }
}

} // namespace ambrel::test_support
