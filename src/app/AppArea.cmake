include_guard(GLOBAL)

# Each folder of the app is a static library whose headers are reachable as
# "<folder>/Name.h" only from the libraries that link it: the folder is linked
# into an include root of its own, so an include against the layering fails to
# compile instead of building quietly.
function(pl46_app_area_includes target area)
    set(root ${CMAKE_BINARY_DIR}/app-include/${area})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${area} SYMBOLIC)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()

# The Qt headers most units of the window include, parsed once per library
# rather than once per unit (they are most of a unit's compile time).
set(PL46_WIDGET_HEADERS <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QLabel>
    <QLineEdit> <QMenu> <QPushButton> <QString> <QTableWidget> <QTimer> <QWidget>)
