#pragma once
#include "platform/UrlOpener.h"

// Hands a link to the desktop's own handler (the browser, the mail program, a dialler). Only the
// kinds of link the app has (web pages and the documents and videos on them, "tel:" and "mailto:")
// are handed on; a link of any other kind from a reply could start a local program or open a
// local file, and is refused.
class QtUrlOpener : public UrlOpener {
public:
    static bool isOpenable(const QUrl& url);
    void open(const QUrl& url) override;
};
