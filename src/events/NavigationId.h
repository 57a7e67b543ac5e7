/*
 * Gives the navigation ids as named string constants, each holding exactly its own name, for
 * NavigationEvent::send to carry as the "id" parameter. The receiver sees only the text, so
 * renaming a constant alone changes nothing at run time, while a changed text must be matched
 * wherever it is written out or compared. A misspelling is caught only where the constant is used,
 * since send() accepts any string. Being inline, each constant is one object shared by the whole
 * program, however many sources include the header.
 */
#pragma once
#include <QString>

// Every navigation id a screen can send, so that a mistyped one does not compile. The shell's
// navigation table says what each one does.
namespace NavigationId {
// The entry screens.
inline const QString LoginSuccess = QStringLiteral("LoginSuccess");
// The next four stems each come as a Start and a Close id; LoginSuccess above stands alone.
inline const QString RegisterStart = QStringLiteral("RegisterStart");
inline const QString RegisterClose = QStringLiteral("RegisterClose");
inline const QString ForgotStart = QStringLiteral("ForgotStart");
inline const QString ForgotClose = QStringLiteral("ForgotClose");
inline const QString AktivasyonStart = QStringLiteral("AktivasyonStart");
inline const QString AktivasyonClose = QStringLiteral("AktivasyonClose");
inline const QString AgreementStart = QStringLiteral("AgreementStart");
inline const QString AgreementClose = QStringLiteral("AgreementClose");
// Opening a feature from the home page (or a thread from the conversations).
inline const QString MenuMesajlarStart = QStringLiteral("MenuMesajlarStart");
inline const QString MenuKursStart = QStringLiteral("MenuKursStart");
inline const QString MenuEtkinlikStart = QStringLiteral("MenuEtkinlikStart");
inline const QString MenuAnketStart = QStringLiteral("MenuAnketStart");
inline const QString MenuAjandaStart = QStringLiteral("MenuAjandaStart");
inline const QString MenuBildirimStart = QStringLiteral("MenuBildirimStart");
// An underscore before Start belongs to the text of some ids here and is absent from others, so
// the spelling can't be derived from a neighbour.
inline const QString MenuSSS_Start = QStringLiteral("MenuSSS_Start");
inline const QString MenuVideolarStart = QStringLiteral("MenuVideolarStart");
inline const QString MenuHesapMakinesiStart = QStringLiteral("MenuHesapMakinesiStart");
inline const QString MenuMevzuat_Start = QStringLiteral("MenuMevzuat_Start");
// The small "i" after Menu is part of the text, unlike the capitals in IsIlanClose; comparing
// QStrings with == is case-sensitive.
inline const QString MenuisilanStart = QStringLiteral("MenuisilanStart");
inline const QString MenuKurum_Start = QStringLiteral("MenuKurum_Start");
// Not to be confused with BildirimAyarStart, which moves inside a feature: here the text has Menu
// in front and an underscore.
inline const QString MenuBildirimAyar_Start = QStringLiteral("MenuBildirimAyar_Start");
inline const QString MenuUyariStart = QStringLiteral("MenuUyariStart");
inline const QString MenuHesabim_Start = QStringLiteral("MenuHesabim_Start");
inline const QString InboxReadStart = QStringLiteral("InboxReadStart");
// Back to the home page.
inline const QString InboxMenuClose = QStringLiteral("InboxMenuClose");
inline const QString KursClose = QStringLiteral("KursClose");
inline const QString EtkinlikClose = QStringLiteral("EtkinlikClose");
inline const QString AnketClose = QStringLiteral("AnketClose");
inline const QString AjandaClose = QStringLiteral("AjandaClose");
inline const QString BildirimClose = QStringLiteral("BildirimClose");
inline const QString SSSClose = QStringLiteral("SSSClose");
inline const QString VideoClose = QStringLiteral("VideoClose");
// Close in spelling to HesabimClose below; both compile in either place, so a mix-up shows only at
// run time.
inline const QString HesapClose = QStringLiteral("HesapClose");
inline const QString HesabimClose = QStringLiteral("HesabimClose");
inline const QString MevzuatClose = QStringLiteral("MevzuatClose");
inline const QString IsIlanClose = QStringLiteral("IsIlanClose");
inline const QString KurumClose = QStringLiteral("KurumClose");
// The 1 here and the 2 in BildirimAyarlari2Close are all that tells the two ids apart: this one is
// grouped as a return home, the other as a move inside a feature.
inline const QString BildirimAyarlari1Close = QStringLiteral("BildirimAyarlari1Close");
inline const QString UyariClose = QStringLiteral("UyariClose");
// Moving inside a feature.
inline const QString InboxStart = QStringLiteral("InboxStart");
// Differs from InboxMenuClose, which is grouped as a return to the home page.
inline const QString InboxClose = QStringLiteral("InboxClose");
inline const QString InboxReadClose = QStringLiteral("InboxReadClose");
inline const QString IlanOkuStart = QStringLiteral("IlanOkuStart");
inline const QString IlanOkuClose = QStringLiteral("IlanOkuClose");
inline const QString AnketOkuStart = QStringLiteral("AnketOkuStart");
inline const QString AnketOkuClose = QStringLiteral("AnketOkuClose");
inline const QString SSSOkuStart = QStringLiteral("SSSOkuStart");
inline const QString SSSOkuClose = QStringLiteral("SSSOkuClose");
inline const QString BildirimAyarStart = QStringLiteral("BildirimAyarStart");
inline const QString BildirimAyarlari2Close = QStringLiteral("BildirimAyarlari2Close");
// Overlays over a screen that stays visible.
inline const QString KursOkuStart = QStringLiteral("KursOkuStart");
inline const QString KursOkuClose = QStringLiteral("KursOkuClose");
inline const QString EtkinlikOkuStart = QStringLiteral("EtkinlikOkuStart");
inline const QString EtkinlikOkuClose = QStringLiteral("EtkinlikOkuClose");
inline const QString KurumOkuStart = QStringLiteral("KurumOkuStart");
inline const QString KurumOkuClose = QStringLiteral("KurumOkuClose");
inline const QString ParolaDegistir = QStringLiteral("ParolaDegistir");
inline const QString ParolaDegistirClose = QStringLiteral("ParolaDegistirClose");
// Grouped with the overlays despite its Menu prefix, so the prefix alone does not tell that an id
// opens a full feature.
inline const QString MenuHelp_Start = QStringLiteral("MenuHelp_Start");
inline const QString HelpClose = QStringLiteral("HelpClose");
inline const QString PickerListStart = QStringLiteral("PickerListStart");
inline const QString PickerClose = QStringLiteral("PickerClose");
inline const QString YeniMesajGonder = QStringLiteral("YeniMesajGonder");
inline const QString KursTalepStart = QStringLiteral("KursTalepStart");
inline const QString EtkinlikTalepStart = QStringLiteral("EtkinlikTalepStart");
inline const QString ForumYeniKonuStart = QStringLiteral("ForumYeniKonuStart");
// The four ids above this one have no Close of their own stem.
inline const QString InboxNewClose = QStringLiteral("InboxNewClose");
// Services of the shell.
inline const QString LoaderOn = QStringLiteral("LoaderOn");
// LoaderOn above goes through NavigationEvent::loaderOn(), which adds "msg" and "load"; send()
// fills only "id".
inline const QString LoaderOff = QStringLiteral("LoaderOff");
inline const QString TagsLoader = QStringLiteral("TagsLoader");
inline const QString OturumuKapat = QStringLiteral("OturumuKapat");
inline const QString BakimStart = QStringLiteral("BakimStart");
inline const QString EtkinlikPaylas = QStringLiteral("EtkinlikPaylas");
}  // namespace NavigationId
