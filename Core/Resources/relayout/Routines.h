// Entry routines of the re-layout tables, one per dialog family. Each takes
// the re-layout context as its only argument.
#pragma once

// A forward declaration is enough here because the routines take the context by reference. A
// source file that uses the members of the context, or calls its methods, needs
// LocalizationManager.h as well.
class CLocalizationManager;

// Property-sheet pages.
void ReLayOutDlg_BasicPage1071(CLocalizationManager& context);
// The shared signature is a requirement, not just a habit: ReLayOut calls the routine it finds
// with the context alone, and the Routine pointer type in Steps.h, which Variants takes, has the
// same form. A routine with another parameter or a result would not convert to that type.
void ReLayOutDlg_LayoutPage1072(CLocalizationManager& context);
void ReLayOutDlg_FinishingPage1073(CLocalizationManager& context);
void ReLayOutDlg_AdvancedPage1077(CLocalizationManager& context);
void ReLayOutDlg_PlugInPage4400(CLocalizationManager& context);

// Secondary dialogs.
void ReLayOutDlg_PaperSizes1078(CLocalizationManager& context);
// Declaring a routine here does not connect it to a dialog. ReLayOut runs only what
// FindRelayoutRoutine returns for the template id, so a new routine must be made known to that
// lookup too.
void ReLayOutDlg_Gutter989(CLocalizationManager& context);
void ReLayOutDlg_PosterSettings1079(CLocalizationManager& context);
void ReLayOutDlg_TabPrintSettings61100(CLocalizationManager& context);
void ReLayOutDlg_CustomMediaTabSettings61200(CLocalizationManager& context);
void ReLayOutDlg_CustomizeTabSettings61300(CLocalizationManager& context);

// Font dialogs.
void ReLayOutDlg_FontSettings1159(CLocalizationManager& context);
void ReLayOutDlg_FontSubstitution374(CLocalizationManager& context);

// Screen Settings dialog.
void ReLayOutDlg_ScreenSettings919(CLocalizationManager& context);

// Graphics Settings and Adjustment dialogs.
void ReLayOutDlg_GraphicsSettings1080(CLocalizationManager& context);
// The context must have been through ReLayOut before any direct call. The constructor's
// initializer list leaves out the dialog handle, the template id and the capability flag, which
// get their values there.
void ReLayOutDlg_Adjustment1081(CLocalizationManager& context);

// Other administrator and password dialogs.
void ReLayOutDlg_AdministratorSettings204(CLocalizationManager& context);
void ReLayOutDlg_SetPassword253(CLocalizationManager& context);
void ReLayOutDlg_EnterPassword254(CLocalizationManager& context);
// Several routines share a descriptive name and differ only in the number, as with
// AdministratorSettings 204, 312, 11192 and 11198. Check the number when adding a call or a lookup
// entry, because a mix-up still compiles: the signatures are identical.
void ReLayOutDlg_AdministratorSettings11192(CLocalizationManager& context);
void ReLayOutDlg_AdministratorSettings11198(CLocalizationManager& context);

// User ID and code dialogs.
void ReLayOutDlg_CodeList665(CLocalizationManager& context);
void ReLayOutDlg_AddCode666(CLocalizationManager& context);
void ReLayOutDlg_UserIdList1067(CLocalizationManager& context);
void ReLayOutDlg_AddUserId1068(CLocalizationManager& context);

// Storage and mailbox dialogs.
void ReLayOutDlg_VirtualMailboxSelection260(CLocalizationManager& context);
void ReLayOutDlg_HardDiskSettings1034(CLocalizationManager& context);
void ReLayOutDlg_Mailbox1084(CLocalizationManager& context);
void ReLayOutDlg_UserBox4332(CLocalizationManager& context);
void ReLayOutDlg_HardDiskSettings11091(CLocalizationManager& context);
void ReLayOutDlg_UserBoxList11092(CLocalizationManager& context);
void ReLayOutDlg_ImagingPage1074(CLocalizationManager& context);
void ReLayOutDlg_PublishingPage1075(CLocalizationManager& context);
void ReLayOutDlg_JobPage1076(CLocalizationManager& context);
// One routine may serve more than one template id. This one covers 11138 and its other
// generations, so the number in the name is not the full list of dialogs that a change to it
// affects.
void ReLayOutDlg_QuickPrintPage11138(CLocalizationManager& context);
void ReLayOutDlg_DeviceSettingsPage199(CLocalizationManager& context);

// Administrator Settings dialog.
void ReLayOutDlg_AdministratorSettings312(CLocalizationManager& context);

// User Settings dialogs.
void ReLayOutDlg_UserSettings203(CLocalizationManager& context);
void ReLayOutDlg_UserSettings311(CLocalizationManager& context);

// Information, status and compatibility dialogs.
void ReLayOutDlg_About1143(CLocalizationManager& context);
// As with the other repeated names, 205 and 601 are separate functions, and a change to one leaves
// the other as it was.
void ReLayOutDlg_CompatibilitySettings205(CLocalizationManager& context);
void ReLayOutDlg_CompatibilitySettings601(CLocalizationManager& context);
void ReLayOutDlg_DeviceList11080(CLocalizationManager& context);
void ReLayOutDlg_PlugInInformation220(CLocalizationManager& context);
void ReLayOutDlg_Profile11125(CLocalizationManager& context);
void ReLayOutDlg_StatusMonitor400(CLocalizationManager& context);
void ReLayOutDlg_VersionInformation219(CLocalizationManager& context);

// Finishing option dialogs.
void ReLayOutDlg_BookletSettings11710(CLocalizationManager& context);
void ReLayOutDlg_CarbonCopySettings11757(CLocalizationManager& context);
void ReLayOutDlg_CustomFinishingEdgeSettings269(CLocalizationManager& context);
void ReLayOutDlg_PunchUnitSettings206(CLocalizationManager& context);
void ReLayOutDlg_StaplePositionSetting832(CLocalizationManager& context);

// Job storage, notification and quick print dialogs.
void ReLayOutDlg_AutoConfigure276(CLocalizationManager& context);
void ReLayOutDlg_Dialog2604(CLocalizationManager& context);
void ReLayOutDlg_EditQuickPrint11182(CLocalizationManager& context);
void ReLayOutDlg_JobEmailNotification5257(CLocalizationManager& context);
void ReLayOutDlg_JobStorageOptions365(CLocalizationManager& context);
void ReLayOutDlg_TonerTrim11113(CLocalizationManager& context);
// Colour-correction dialogs.
void ReLayOutDlg_CorrectionSettings164(CLocalizationManager& context);
void ReLayOutDlg_ColorReproductionSettings211(CLocalizationManager& context);
void ReLayOutDlg_ColorCorrection438(CLocalizationManager& context);

// ICM dialogs.
void ReLayOutDlg_IcmSettings868(CLocalizationManager& context);
// Nothing is returned, so a caller cannot tell from the call whether a step changed the dialog.
void ReLayOutDlg_IcmSettings947(CLocalizationManager& context);

// Watermark editor.
void ReLayOutDlg_WatermarkEditor61353(CLocalizationManager& context);

// Custom Color Adjustment dialog.
void ReLayOutDlg_CustomColorAdjustment168(CLocalizationManager& context);

// Custom Print Quality dialog.
void ReLayOutDlg_CustomPrintQuality1157(CLocalizationManager& context);
