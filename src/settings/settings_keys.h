/*
 * Declares, once each, the SysData setting keys the settings objects read and write, each tagged
 * with its scope and the text a missing row starts with. A SettingKey is a constexpr triple of
 * scope, key text and default, and name() turns the key into a QString when code needs one. The
 * three functions hand back the keys of one scope as read-only spans in load order, while the
 * namespaces let code name a single key directly. Every default is text, whether it reads as a
 * whole number, a decimal, a time or a path.
 */
#pragma once

#include <QString>

#include <cstddef>
#include <span>

// Which settings object a key belongs to: GLOBAL, the till's own class, or MENUVERSIONS.
enum class SettingScope
{
    // The scope of every GlobalKey constant; each namespace below uses exactly one scope, so a
    // key's namespace and its scope always agree.
    Global,
    // The scope of every LocalKey constant, the keys of the till's own settings class.
    Local,
    // The scope of the five MenuVersionKey constants.
    MenuVersions
};

// A SysData key the settings objects know, with the value a missing row starts with.
struct SettingKey
{
    // Picks which of the three settings objects holds the key; the key text alone does not say.
    SettingScope scope;
    // Points at a string literal in every constant here, so the struct stays usable in constexpr
    // and copies of a key share one text.
    const char* key;
    // Kept as text for every key, even where it reads as a whole number, a decimal, a time or a
    // path, so one type serves all defaults.
    const char* defaultValue;

    // Builds a new QString on each call and reads the key's bytes as Latin-1, which covers every
    // key written in this header.
    QString name() const { return QString::fromLatin1(key); }
};

using SettingKeys = std::span<const SettingKey>;

// The keys in the order they are loaded.
SettingKeys GlobalSettingKeys();
// Spans of const keys: callers can walk them in order but never change a key or its default.
SettingKeys LocalSettingKeys();
SettingKeys MenuVersionSettingKeys();

// Every key by name, spelt here once. A constant is named after the words of its key
// ("PRINT SIDEBYSIDE" is LocalKey::PrintSidebyside); code reads and writes a setting
// through these, never through a literal of its own.
namespace GlobalKey {
// inline constexpr gives each key one definition shared by every file that includes this header,
// and lets it be used where a constant expression is needed.
inline constexpr SettingKey BusBranch{SettingScope::Global, "BUS BRANCH", "Head Office"};
inline constexpr SettingKey BusName{SettingScope::Global, "BUS NAME", "Zenquil"};
inline constexpr SettingKey AutofillManufStock{SettingScope::Global, "AUTOFILL MANUF STOCK", "0"};
inline constexpr SettingKey AutofillStockpch{SettingScope::Global, "AUTOFILL STOCKPCH", "0"};
// The doubled backslashes are C++ escapes; the default text itself has single backslashes.
inline constexpr SettingKey Backuppath1{SettingScope::Global, "BACKUPPATH1", "c:\\mssql7\\backup"};
// The key text is AUTOBACUPPATH1 while its partner is AUTOBACKUPPATH2; each constant is named
// after its own key's letters, so the two names differ in the same way.
inline constexpr SettingKey Autobacuppath1{SettingScope::Global, "AUTOBACUPPATH1", "0"};
inline constexpr SettingKey Backuppath2{SettingScope::Global, "BACKUPPATH2", "c:\\mssql7\\backup"};
inline constexpr SettingKey Autobackuppath2{SettingScope::Global, "AUTOBACKUPPATH2", "0"};
inline constexpr SettingKey GrvForcePriceUpdate{SettingScope::Global, "GRV FORCE PRICE UPDATE", "1"};
inline constexpr SettingKey AutoStartTrans{SettingScope::Global, "AUTO START TRANS", "0"};
inline constexpr SettingKey Disablepay{SettingScope::Global, "DISABLEPAY", "0"};
inline constexpr SettingKey PhoneNum{SettingScope::Global, "PHONE NUM", "0860 123 456"};
inline constexpr SettingKey DialCode{SettingScope::Global, "DIAL CODE", ""};
inline constexpr SettingKey Vatregnum{SettingScope::Global, "VATREGNUM", "VatRegNum"};
inline constexpr SettingKey Address1{SettingScope::Global, "ADDRESS1", ""};
inline constexpr SettingKey Address2{SettingScope::Global, "ADDRESS2", ""};
inline constexpr SettingKey City{SettingScope::Global, "CITY", ""};
inline constexpr SettingKey Areacode{SettingScope::Global, "AREACODE", ""};
inline constexpr SettingKey Contact{SettingScope::Global, "CONTACT", ""};
inline constexpr SettingKey Enablecustomers{SettingScope::Global, "ENABLECUSTOMERS", "0"};
inline constexpr SettingKey CliDevice{SettingScope::Global, "CLI DEVICE", "1"};
inline constexpr SettingKey StoreMsg{SettingScope::Global, "STORE MSG", "Thank you for your business"};
// PRNT is the key's own abbreviation, and the constant keeps it as Prnt.
inline constexpr SettingKey NoPrntCollectOnPay{SettingScope::Global, "NO PRNT COLLECT ON PAY", "0"};
inline constexpr SettingKey InvoiceEditing{SettingScope::Global, "INVOICE EDITING", "0"};
// Written with a decimal point, unlike the whole-number defaults around it.
inline constexpr SettingKey Rounding{SettingScope::Global, "ROUNDING", "0.0"};
// The default carries the markers %1 and %2 in the form QString::arg replaces, lowest number
// first.
inline constexpr SettingKey DelivMsg{SettingScope::Global, "DELIV MSG", "Driver %1 is on his %2 delivery"};
inline constexpr SettingKey Drvdelchg{SettingScope::Global, "DRVDELCHG", "0"};
inline constexpr SettingKey GenInvPassword{SettingScope::Global, "GEN INV PASSWORD", "0"};
inline constexpr SettingKey GenForcePwdChange{SettingScope::Global, "GEN FORCE PWD CHANGE", "0"};
inline constexpr SettingKey GenOrCashierPwd{SettingScope::Global, "GEN OR CASHIER PWD", "0"};
inline constexpr SettingKey SaveCcInfo{SettingScope::Global, "SAVE CC INFO", "1"};
inline constexpr SettingKey ExclExtLocSales{SettingScope::Global, "EXCL EXT LOC SALES", "0"};
inline constexpr SettingKey EnPicklist{SettingScope::Global, "EN PICKLIST", "1"};
inline constexpr SettingKey UseTradingDay{SettingScope::Global, "USE TRADING DAY", "0"};
inline constexpr SettingKey UseStocktakeTimes{SettingScope::Global, "USE STOCKTAKE TIMES", "0"};
inline constexpr SettingKey Vatexclreports{SettingScope::Global, "VATEXCLREPORTS", "0"};
inline constexpr SettingKey Royaltyexcldelivchg{SettingScope::Global, "ROYALTYEXCLDELIVCHG", "0"};
// This key, FCInverseOfGP and StoreSquareFeet are the only keys here in mixed case with no blanks;
// their text is kept exactly as written, case included.
inline constexpr SettingKey AutoManStockCalc{SettingScope::Global, "AutoManStockCalc", "0"};
inline constexpr SettingKey FCInverseOfGP{SettingScope::Global, "FCInverseOfGP", "0"};
// OUTSANDING is the key's own spelling, and the constant repeats it word for word, as the naming
// rule above asks.
inline constexpr SettingKey NoLockIfInvOutsanding{SettingScope::Global, "NO LOCK IF INV OUTSANDING", "1"};
inline constexpr SettingKey NoLockIfTillsOpen{SettingScope::Global, "NO LOCK IF TILLS OPEN", "1"};
inline constexpr SettingKey NoLockIfDriversUncashed{SettingScope::Global, "NO LOCK IF DRIVERS UNCASHED", "1"};
inline constexpr SettingKey OneShopCashupPerDay{SettingScope::Global, "ONE SHOP CASHUP PER DAY", "1"};
// Underscores in a key are dropped from the constant's name just as blanks are: BLIND_CASHUP
// becomes BlindCashup.
inline constexpr SettingKey BlindCashup{SettingScope::Global, "BLIND_CASHUP", "0"};
inline constexpr SettingKey NoTillsIfShopUnposted{SettingScope::Global, "NO TILLS IF SHOP UNPOSTED", "1"};
inline constexpr SettingKey DisableEmployeeWages{SettingScope::Global, "DISABLE EMPLOYEE WAGES", "0"};
inline constexpr SettingKey DisablePettyCash{SettingScope::Global, "DISABLE PETTY CASH", "0"};
inline constexpr SettingKey Wtrclockoutcheck{SettingScope::Global, "WTRCLOCKOUTCHECK", "0"};
inline constexpr SettingKey StoreSquareFeet{SettingScope::Global, "StoreSquareFeet", "0"};
inline constexpr SettingKey PicklistColumns{SettingScope::Global, "PICKLIST COLUMNS", "4"};
// EN ALTIMAGE pairs by name with ALTIMG  MIN just below, whose key holds two blanks.
inline constexpr SettingKey EnAltimage{SettingScope::Global, "EN ALTIMAGE", "0"};
// Two blanks in the key, as the suite stores it.
inline constexpr SettingKey AltimgMin{SettingScope::Global, "ALTIMG  MIN", "0"};
inline constexpr SettingKey VatRate{SettingScope::Global, "VAT RATE", "14"};
inline constexpr SettingKey DelivChg{SettingScope::Global, "DELIV CHG", "0"};
// This and the time-like defaults after it are text of two digits, a colon and two digits; nothing
// in this header checks that form.
inline constexpr SettingKey DeliveryTime{SettingScope::Global, "DELIVERY TIME", "00:00"};
inline constexpr SettingKey MinDeliv{SettingScope::Global, "MIN DELIV", "0"};
inline constexpr SettingKey FoodPrep{SettingScope::Global, "FOOD PREP", "00:12"};
inline constexpr SettingKey MaxDelivTime{SettingScope::Global, "MAX DELIV TIME", "00:12"};
inline constexpr SettingKey DayStart{SettingScope::Global, "DAY START", "05:00"};
inline constexpr SettingKey OvenTime{SettingScope::Global, "OVEN TIME", "00:06"};
// LPT1 is the Windows name of the first parallel port; PFRNT DEV, PLABEL DEV and PREPRT DEV start
// with the same device text.
inline constexpr SettingKey FranchLpt{SettingScope::Global, "FRANCH LPT", "LPT1"};
inline constexpr SettingKey StockCostCalc{SettingScope::Global, "STOCK COST CALC", "0"};
inline constexpr SettingKey CustNotes{SettingScope::Global, "CUST NOTES", "1"};
inline constexpr SettingKey HideTots{SettingScope::Global, "HIDE TOTS", "0"};
inline constexpr SettingKey OldCashup{SettingScope::Global, "OLD CASHUP", "1"};
inline constexpr SettingKey SepTills{SettingScope::Global, "SEP TILLS", "1"};
inline constexpr SettingKey OperatorOpenTill{SettingScope::Global, "OPERATOR OPEN TILL", "0"};
inline constexpr SettingKey CustAct{SettingScope::Global, "CUST ACT", "30"};
inline constexpr SettingKey CustP1{SettingScope::Global, "CUST P1", "60"};
inline constexpr SettingKey CustP2{SettingScope::Global, "CUST P2", "90"};
inline constexpr SettingKey Custinact{SettingScope::Global, "CUSTINACT", "360"};
inline constexpr SettingKey HoRoyalty{SettingScope::Global, "HO ROYALTY", "6"};
inline constexpr SettingKey HoAdvert{SettingScope::Global, "HO ADVERT", "5"};
inline constexpr SettingKey ImgRotateDelay{SettingScope::Global, "IMG ROTATE DELAY", "4"};
inline constexpr SettingKey ImgBrowseDelay{SettingScope::Global, "IMG BROWSE DELAY", "5"};
inline constexpr SettingKey ImgMessage{SettingScope::Global, "IMG MESSAGE", "Invoice details"};
inline constexpr SettingKey ImgInvitemMsg{SettingScope::Global, "IMG INVITEM MSG", "Invoice items"};
inline constexpr SettingKey ImgDispPrice{SettingScope::Global, "IMG DISP PRICE", "0"};
inline constexpr SettingKey ImgMonitor{SettingScope::Global, "IMG MONITOR", "0"};
inline constexpr SettingKey ImgDispDetails{SettingScope::Global, "IMG DISP DETAILS", "0"};
inline constexpr SettingKey ImgTxtColour{SettingScope::Global, "IMG TXT COLOUR", "16777215"};
inline constexpr SettingKey ImgBckColour{SettingScope::Global, "IMG BCK COLOUR", "0"};
inline constexpr SettingKey ImgXparentTxt{SettingScope::Global, "IMG XPARENT TXT", "0"};
inline constexpr SettingKey PricingLevel{SettingScope::Global, "PRICING LEVEL", "0"};
// These keys join their words with underscores rather than blanks; the key text keeps the
// underscores while the constant names drop them.
inline constexpr SettingKey PriceOverrideVisible{SettingScope::Global, "PRICE_OVERRIDE_VISIBLE", "0"};
inline constexpr SettingKey InvEditVisible{SettingScope::Global, "INV_EDIT_VISIBLE", "0"};
inline constexpr SettingKey ExclExternalVisible{SettingScope::Global, "EXCL_EXTERNAL_VISIBLE", "0"};
inline constexpr SettingKey DisplayGrvSettings{SettingScope::Global, "DISPLAY GRV SETTINGS", "0"};
inline constexpr SettingKey DisplayOnlineOrders{SettingScope::Global, "DISPLAY_ONLINE_ORDERS", "0"};
// The five CUSTSRCH keys run their words together, so each constant capitalises only its first
// letter.
inline constexpr SettingKey Custsrchcell{SettingScope::Global, "CUSTSRCHCELL", "1"};
inline constexpr SettingKey Custsrchemail{SettingScope::Global, "CUSTSRCHEMAIL", "1"};
inline constexpr SettingKey Custsrchfirstname{SettingScope::Global, "CUSTSRCHFIRSTNAME", "1"};
inline constexpr SettingKey Custsrchlastname{SettingScope::Global, "CUSTSRCHLASTNAME", "1"};
inline constexpr SettingKey Custsrchcrm{SettingScope::Global, "CUSTSRCHCRM", "1"};
inline constexpr SettingKey Extendktchnslip{SettingScope::Global, "EXTENDKTCHNSLIP", "1"};
inline constexpr SettingKey Vatexoninvoice{SettingScope::Global, "VATEXONINVOICE", "0"};
inline constexpr SettingKey Wideformat{SettingScope::Global, "WIDEFORMAT", "0"};
inline constexpr SettingKey Pricegrouping{SettingScope::Global, "PRICEGROUPING", "0"};
inline constexpr SettingKey ClassicKeyboard{SettingScope::Global, "CLASSIC KEYBOARD", "0"};
inline constexpr SettingKey PromptNewOperator{SettingScope::Global, "PROMPT_NEW_OPERATOR", "0"};
// The three APP_ keys, like PROMPT_NEW_OPERATOR above, keep underscores in the key text; like most
// switches here they start at 0.
inline constexpr SettingKey AppPrepmonitorActive{SettingScope::Global, "APP_PREPMONITOR_ACTIVE", "0"};
inline constexpr SettingKey AppPlatewatchActive{SettingScope::Global, "APP_PLATEWATCH_ACTIVE", "0"};
inline constexpr SettingKey AppDriverstationLogtimes{SettingScope::Global, "APP_DRIVERSTATION_LOGTIMES", "0"};
inline constexpr SettingKey Headcountprompt{SettingScope::Global, "HEADCOUNTPROMPT", "0"};
inline constexpr SettingKey Poleline1{SettingScope::Global, "POLELINE1", "Next customer please..."};
inline constexpr SettingKey Poleline2{SettingScope::Global, "POLELINE2", ""};
inline constexpr SettingKey Checkforupdates{SettingScope::Global, "CHECKFORUPDATES", "7"};
inline constexpr SettingKey Lastupdatecheck{SettingScope::Global, "LASTUPDATECHECK", "0"};
} // namespace GlobalKey

namespace LocalKey {
// No LocalKey text repeats a GlobalKey text, so a key's text alone still names one constant.
inline constexpr SettingKey BtnFontSize{SettingScope::Local, "BTN FONT SIZE", "1"};
inline constexpr SettingKey TsCatCols{SettingScope::Local, "TS CAT COLS", "5"};
inline constexpr SettingKey TsCatRows{SettingScope::Local, "TS CAT ROWS", "2"};
inline constexpr SettingKey CloseDelay{SettingScope::Local, "CLOSE DELAY", "5"};
inline constexpr SettingKey FormLook{SettingScope::Local, "FORM LOOK", "0"};
inline constexpr SettingKey OpeningForm{SettingScope::Local, "OPENING FORM", "0"};
inline constexpr SettingKey OverlapButtons{SettingScope::Local, "OVERLAP BUTTONS", "0"};
// The digit stays in the constant's name, as with CONVERT2COUNTER here; only blanks and
// underscores are dropped.
inline constexpr SettingKey Convert2counter{SettingScope::Local, "CONVERT2COUNTER", "1"};
inline constexpr SettingKey CounterPromptName{SettingScope::Local, "COUNTER PROMPT NAME", "0"};
inline constexpr SettingKey ImagingIp{SettingScope::Local, "IMAGING IP", "127.0.0.1"};
inline constexpr SettingKey InvReprnt{SettingScope::Local, "INV REPRNT", "0"};
inline constexpr SettingKey InvconNew{SettingScope::Local, "INVCON NEW", "60"};
inline constexpr SettingKey InvconOth{SettingScope::Local, "INVCON OTH", "120"};
inline constexpr SettingKey InvCopies{SettingScope::Local, "INV COPIES", "1"};
inline constexpr SettingKey Invfrmtype{SettingScope::Local, "INVFRMTYPE", "0"};
inline constexpr SettingKey InvPole{SettingScope::Local, "INV POLE", "0"};
inline constexpr SettingKey InvPolemake{SettingScope::Local, "INV POLEMAKE", "0"};
inline constexpr SettingKey InvTblnum{SettingScope::Local, "INV TBLNUM", "0"};
inline constexpr SettingKey TsMenuCols{SettingScope::Local, "TS MENU COLS", "5"};
inline constexpr SettingKey TsMenuRows{SettingScope::Local, "TS MENU ROWS", "3"};
inline constexpr SettingKey TsDispBtnImages{SettingScope::Local, "TS DISP BTN IMAGES", "1"};
// A relative path whose backslash is escaped as in the backup paths.
inline constexpr SettingKey LogoPath{SettingScope::Local, "LOGO PATH", "Images\\orvofinal.bmp"};
inline constexpr SettingKey LogoStretch{SettingScope::Local, "LOGO STRETCH", "0"};
inline constexpr SettingKey DisplayLogo{SettingScope::Local, "DISPLAY LOGO", "0"};
inline constexpr SettingKey KeepListOpen{SettingScope::Local, "KEEP LIST OPEN", "1"};
inline constexpr SettingKey GenPersistUser{SettingScope::Local, "GEN PERSIST USER", "0"};
inline constexpr SettingKey PfrntType{SettingScope::Local, "PFRNT TYPE", "2"};
inline constexpr SettingKey PfrntDev{SettingScope::Local, "PFRNT DEV", "LPT1"};
inline constexpr SettingKey InvPgLen{SettingScope::Local, "INV PG LEN", "26"};
inline constexpr SettingKey PfrntWdth{SettingScope::Local, "PFRNT WDTH", "0"};
// The PBAKA and PBAKB keys form two groups of six, NAME, FTLN, TYPE, MODL, DEV and WDTH, in the
// same order and differing only in that letter; GEN AUTO BARCODE sits between them.
inline constexpr SettingKey PbakaName{SettingScope::Local, "PBAKA NAME", "Back Printer A"};
inline constexpr SettingKey PbakaFtln{SettingScope::Local, "PBAKA FTLN", "0"};
inline constexpr SettingKey PbakaType{SettingScope::Local, "PBAKA TYPE", "0"};
inline constexpr SettingKey PbakaModl{SettingScope::Local, "PBAKA MODL", "0"};
inline constexpr SettingKey PbakaDev{SettingScope::Local, "PBAKA DEV", ""};
inline constexpr SettingKey PbakaWdth{SettingScope::Local, "PBAKA WDTH", "0"};
inline constexpr SettingKey GenAutoBarcode{SettingScope::Local, "GEN AUTO BARCODE", "0"};
inline constexpr SettingKey PbakbName{SettingScope::Local, "PBAKB NAME", "Back Printer B"};
inline constexpr SettingKey PbakbFtln{SettingScope::Local, "PBAKB FTLN", "0"};
inline constexpr SettingKey PbakbType{SettingScope::Local, "PBAKB TYPE", "0"};
inline constexpr SettingKey PbakbModl{SettingScope::Local, "PBAKB MODL", "0"};
inline constexpr SettingKey PbakbDev{SettingScope::Local, "PBAKB DEV", ""};
inline constexpr SettingKey PbakbWdth{SettingScope::Local, "PBAKB WDTH", "0"};
// PLABEL DEV and PREPRT DEV below default to the same device text as PFRNT DEV.
inline constexpr SettingKey PlabelDev{SettingScope::Local, "PLABEL DEV", "LPT1"};
inline constexpr SettingKey DrvInvPr{SettingScope::Local, "DRV INV PR", "0"};
inline constexpr SettingKey Lstcuststat{SettingScope::Local, "LSTCUSTSTAT", "0"};
inline constexpr SettingKey PreprtDev{SettingScope::Local, "PREPRT DEV", "LPT1"};
// A decimal, written with a point, like the global ROUNDING default.
inline constexpr SettingKey PrintLabelMargin{SettingScope::Local, "PRINT LABEL MARGIN", "0.6"};
inline constexpr SettingKey PrintSidebyside{SettingScope::Local, "PRINT SIDEBYSIDE", "1"};
inline constexpr SettingKey SlipReports{SettingScope::Local, "SLIP REPORTS", "0"};
inline constexpr SettingKey GrpItemsOnInv{SettingScope::Local, "GRP ITEMS ON INV", "0"};
inline constexpr SettingKey NewItemsOnly{SettingScope::Local, "NEW ITEMS ONLY", "0"};
inline constexpr SettingKey GratuityLine{SettingScope::Local, "GRATUITY LINE", "0"};
inline constexpr SettingKey WaiterDetails{SettingScope::Local, "WAITER DETAILS", "0"};
// Like the global underscore keys, these keep the underscores in the key text and drop them from
// the constant names.
inline constexpr SettingKey PrintOffcode{SettingScope::Local, "PRINT_OFFCODE", "1"};
inline constexpr SettingKey PrintLogo{SettingScope::Local, "PRINT_LOGO", "1"};
inline constexpr SettingKey PrintSurvey{SettingScope::Local, "PRINT_SURVEY", "0"};
inline constexpr SettingKey PromptPrintPay{SettingScope::Local, "PROMPT_PRINT_PAY", "0"};
inline constexpr SettingKey PrintAssignedPay{SettingScope::Local, "PRINT_ASSIGNED_PAY", "0"};
inline constexpr SettingKey GridSize{SettingScope::Local, "GRID_SIZE", "1"};
inline constexpr SettingKey GridTracker{SettingScope::Local, "GRID_TRACKER", "0"};
inline constexpr SettingKey KeepDepSel{SettingScope::Local, "KEEP_DEP_SEL", "0"};
inline constexpr SettingKey DefTransType{SettingScope::Local, "DEF TRANS TYPE", "0"};
inline constexpr SettingKey DupCustWarn{SettingScope::Local, "DUP CUST WARN", "0"};
inline constexpr SettingKey PromptTransType{SettingScope::Local, "PROMPT_TRANS_TYPE", "0"};
inline constexpr SettingKey TillFloat{SettingScope::Local, "TILL FLOAT", "500"};
// COM1 is the Windows name of the first serial port.
inline constexpr SettingKey TillCom{SettingScope::Local, "TILL COM", "COM1"};
inline constexpr SettingKey GenUseFingerprint{SettingScope::Local, "GEN USE FINGERPRINT", "0"};
inline constexpr SettingKey GenUseFingerprintBo{SettingScope::Local, "GEN USE FINGERPRINT BO", "0"};
inline constexpr SettingKey InvMonitor{SettingScope::Local, "INV MONITOR", "0"};
inline constexpr SettingKey BoMonitor{SettingScope::Local, "BO MONITOR", "0"};
inline constexpr SettingKey PricesFilter{SettingScope::Local, "PRICES FILTER", "0"};
inline constexpr SettingKey KiTextColour{SettingScope::Local, "KI TEXT COLOUR", "0"};
inline constexpr SettingKey KiBackColour{SettingScope::Local, "KI BACK COLOUR", "0"};
// The seven CCNOMAD keys run their words together, so each constant capitalises only its first
// letter; CCGRATUITYPROMPT follows them but is a separate key.
inline constexpr SettingKey Ccnomad{SettingScope::Local, "CCNOMAD", "0"};
inline constexpr SettingKey Ccnomadauth{SettingScope::Local, "CCNOMADAUTH", "0"};
inline constexpr SettingKey Ccnomaduseremote{SettingScope::Local, "CCNOMADUSEREMOTE", "0"};
inline constexpr SettingKey Ccnomadremoteaddr{SettingScope::Local, "CCNOMADREMOTEADDR", ""};
inline constexpr SettingKey Ccnomadgateway{SettingScope::Local, "CCNOMADGATEWAY", "0"};
inline constexpr SettingKey Ccnomaddllpath{SettingScope::Local, "CCNOMADDLLPATH", ""};
inline constexpr SettingKey Ccnomadbudget{SettingScope::Local, "CCNOMADBUDGET", "0"};
inline constexpr SettingKey Ccgratuityprompt{SettingScope::Local, "CCGRATUITYPROMPT", "1"};
inline constexpr SettingKey LogTimes{SettingScope::Local, "LOG TIMES", "0"};
inline constexpr SettingKey PhoneExtension{SettingScope::Local, "PHONE EXTENSION", ""};
inline constexpr SettingKey TapiDevice{SettingScope::Local, "TAPI DEVICE", ""};
inline constexpr SettingKey CliRingTimeout{SettingScope::Local, "CLI RING TIMEOUT", "120"};
} // namespace LocalKey

namespace MenuVersionKey {
// Keys of the MENUVERSIONS object, kept apart from the global and till keys; the four MENUVERSION
// keys all start at 1.
inline constexpr SettingKey Activatedate{SettingScope::MenuVersions, "ACTIVATEDATE", "19000101"};
inline constexpr SettingKey MenuversionLive{SettingScope::MenuVersions, "MENUVERSION_LIVE", "1"};
inline constexpr SettingKey MenuversionPending{SettingScope::MenuVersions, "MENUVERSION_PENDING", "1"};
inline constexpr SettingKey MenuversionPrelive{SettingScope::MenuVersions, "MENUVERSION_PRELIVE", "1"};
inline constexpr SettingKey MenuversionProfile{SettingScope::MenuVersions, "MENUVERSION_PROFILE", "1"};
} // namespace MenuVersionKey
