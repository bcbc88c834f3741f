# The printer configuration pages and the department links of the settings dialog.
pw_add_test(NAME test_printer_setup SOURCES test_printer_setup.cpp settings_fixture.h LIBS pw_settingsdlg)
pw_add_test(NAME test_department_links SOURCES test_department_links.cpp settings_fixture.h LIBS pw_settingsdlg)
