# Restoring a saved copy of the settings, and relinking till shifts to daily shop cash-ups.
pw_add_test(NAME test_settings_restore SOURCES test_settings_restore.cpp settingsdlg_fixture.h
  LIBS pw_settingsdlg)
pw_add_test(NAME test_cashup_relink SOURCES test_cashup_relink.cpp settingsdlg_fixture.h
  LIBS pw_settingsdlg pw_demodb)
