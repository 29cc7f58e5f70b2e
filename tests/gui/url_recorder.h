// Records the addresses the program hands to the desktop instead of opening a browser.
#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

class UrlRecorder : public QObject {
    Q_OBJECT
public:
    UrlRecorder();
    ~UrlRecorder() override;
    QStringList opened;

public slots:
    void open(const QUrl& url);
};
