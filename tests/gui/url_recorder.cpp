/*
 * While a recorder lives, http and https addresses given to QDesktopServices are kept as text in
 * its opened list.
 */
#include "url_recorder.h"

#include <QDesktopServices>

UrlRecorder::UrlRecorder() {
    QDesktopServices::setUrlHandler("https", this, "open");
    QDesktopServices::setUrlHandler("http", this, "open");
}

UrlRecorder::~UrlRecorder() {
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("http");
}

void UrlRecorder::open(const QUrl& url) { opened << url.toString(); }
