# The settings dialog: its binding tables, its state and the shown window.
pw_add_test(NAME test_settings_bindings SOURCES test_settings_bindings.cpp settings_fixture.h LIBS pw_settingsdlg)
pw_add_test(NAME test_settings_state SOURCES test_settings_state.cpp settings_fixture.h LIBS pw_settingsdlg)
# Shown for real, opened from the main window.
pw_add_test(NAME test_settings_form SOURCES test_settings_form.cpp settings_fixture.h shown_settings_dialog.h LIBS pw_settingsdlg pw_kitchen)
# The program pages of All Computers, shown for real.
pw_add_test(NAME test_program_pages SOURCES test_program_pages.cpp settings_fixture.h shown_settings_dialog.h LIBS pw_settingsdlg)
