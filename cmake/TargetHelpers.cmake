# Functions with which the folders declare their targets.

# Parsing Qt's headers is most of the build's time, so they are compiled once, with any further headers given,
# for the targets in and below the calling folder. The plain ones, for the code that holds no window, have no widget.
set(ZUSNMP_PLAIN_PRECOMPILED_HEADERS
    <algorithm> <array> <atomic> <chrono> <functional> <map> <memory> <mutex> <optional> <span>
    <thread> <unordered_map> <variant> <vector>
    <QDateTime> <QDir> <QHash> <QIcon> <QObject> <QPainter> <QPointer> <QString> <QStringList> <QTimer>)
set(ZUSNMP_WIDGET_PRECOMPILED_HEADERS
    <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog> <QDialogButtonBox> <QFormLayout> <QGroupBox>
    <QHeaderView> <QKeyEvent> <QLabel> <QLineEdit> <QMdiSubWindow> <QMenu> <QPushButton> <QSpinBox> <QTreeWidget>
    <QWizard>)

# With PLAIN, the headers are only those without widgets, for tarvenor_platform_base and the layers that link only it.
function(zusnmp_add_precompiled_headers name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "PLAIN" "" "")
    set(anchor ${PROJECT_BINARY_DIR}/precompiled.cpp)
    file(CONFIGURE OUTPUT ${anchor} CONTENT "")
    add_library(${name} OBJECT ${anchor})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF UNITY_BUILD OFF)
    if(arg_PLAIN)
        set(ZUSNMP_PLAIN_PRECOMPILED ${name} PARENT_SCOPE)
        target_link_libraries(${name} PRIVATE Qt6::Gui Qt6::Network)
    else()
        set(ZUSNMP_PRECOMPILED ${name} PARENT_SCOPE)
        target_link_libraries(${name} PRIVATE Qt6::Widgets Qt6::Network Qt6::PrintSupport)
        list(APPEND arg_UNPARSED_ARGUMENTS ${ZUSNMP_WIDGET_PRECOMPILED_HEADERS})
    endif()
    target_precompile_headers(${name} PRIVATE ${ZUSNMP_PLAIN_PRECOMPILED_HEADERS} ${arg_UNPARSED_ARGUMENTS})
endfunction()

# With PLAIN, the target reuses the precompiled header without widgets.
function(zusnmp_use_precompiled_headers target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "PLAIN" "" "")
    set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
    if(arg_PLAIN)
        target_precompile_headers(${target} REUSE_FROM ${ZUSNMP_PLAIN_PRECOMPILED})
    else()
        target_precompile_headers(${target} REUSE_FROM ${ZUSNMP_PRECOMPILED})
    endif()
endfunction()

# In a unity build, which the presets ask for, the sources of one folder are compiled together: most of the cost of
# a source is Qt's templates, whatever its own size. The names in their unnamed namespaces must therefore differ.
function(zusnmp_group_by_folder target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
    foreach(file IN LISTS ARGN)
        cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE relative)
        cmake_path(GET relative PARENT_PATH folder)
        string(MAKE_C_IDENTIFIER ${folder} group)
        set_source_files_properties(${file} PROPERTIES UNITY_GROUP ${group})
    endforeach()
endfunction()

# With ZUSNMP_CHECK_HEADERS, each of the given headers is also compiled alone, in a source of its own with the
# target's settings, so that a header leaning on what its includers happen to include first fails to build.
function(zusnmp_check_headers target)
    if(NOT ZUSNMP_CHECK_HEADERS)
        return()
    endif()
    foreach(header IN LISTS ARGN)
        cmake_path(RELATIVE_PATH header BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE relative)
        set(source ${PROJECT_BINARY_DIR}/headers/${target}/${relative}.cpp)
        file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
        target_sources(${target} PRIVATE ${source})
        set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON SKIP_AUTOGEN ON)
    endforeach()
endfunction()

# Adds the given sources and headers to a target.
function(zusnmp_add_files target)
    target_sources(${target} PRIVATE ${ARGN})
    zusnmp_group_by_folder(${target} ${ARGN})
    # Otherwise moc would not notice a header that was added since its last run.
    set(headers ${ARGN})
    list(FILTER headers INCLUDE REGEX "\\.h$")
    set_property(TARGET ${target} APPEND PROPERTY AUTOGEN_TARGET_DEPENDS ${headers})
    zusnmp_check_headers(${target} ${headers})
endfunction()

# Adds the sources and headers in and below the given folders to a target.
function(zusnmp_add_folders target)
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
        zusnmp_add_files(${target} ${files})
    endforeach()
endfunction()

# Compiles the forms in and below a folder, each lying beside the class that loads it; Name.ui is then included as
# "ui_Name.h". uic's headers go to the target's own folder, out of reach of other targets.
function(zusnmp_add_forms target root)
    file(GLOB_RECURSE forms CONFIGURE_DEPENDS ${root}/*.ui)
    set(folders "")
    foreach(form IN LISTS forms)
        cmake_path(GET form PARENT_PATH folder)
        list(APPEND folders ${folder})
    endforeach()
    list(REMOVE_DUPLICATES folders)
    target_sources(${target} PRIVATE ${forms})
    set_target_properties(${target} PROPERTIES AUTOUIC ON AUTOUIC_SEARCH_PATHS "${folders}")
endfunction()

# Links the module's code into a program, which can then use the classes that the library hides.
function(zusnmp_link_module_internals target)
    target_link_libraries(${target} PRIVATE zusnmp_objects)
    target_include_directories(${target} PRIVATE ${PROJECT_BINARY_DIR}/layers/devicetree)
    zusnmp_use_precompiled_headers(${target})
endfunction()

# The same, with the console's classes as well.
function(zusnmp_link_console_internals target)
    zusnmp_link_module_internals(${target})
    target_link_libraries(${target} PRIVATE tarvenor_objects)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/host)
endfunction()

# Declares src/<name> as a layer that sees only itself and the layers declared before it. A layer named in
# ZUSNMP_PLAIN_LAYERS holds no window: it links tarvenor_platform_base, which has no widget, uses the precompiled
# header without them and compiles no form, so that a widget there fails to build. Such layers come before all others.
function(zusnmp_add_layer name)
    set(target zusnmp_${name})
    set(root ${PROJECT_SOURCE_DIR}/src/${name})
    set(view ${PROJECT_BINARY_DIR}/layers/${name})
    add_library(${target} OBJECT)
    zusnmp_add_folders(${target} ${root})
    set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden)
    # Made anew at each configure, so that a layer no longer declared below is out of sight at once.
    file(REMOVE_RECURSE ${view})
    file(MAKE_DIRECTORY ${view})
    foreach(layer IN LISTS ZUSNMP_LAYERS name)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${layer} ${view}/${layer} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PRIVATE ${view} PUBLIC $<BUILD_INTERFACE:${root}/include>)
    list(TRANSFORM ZUSNMP_LAYERS PREPEND zusnmp_ OUTPUT_VARIABLE below)
    if(name IN_LIST ZUSNMP_PLAIN_LAYERS)
        if(ZUSNMP_WIDGET_LAYERS)
            message(FATAL_ERROR "The layer ${name}, which holds no window, stands above ${ZUSNMP_WIDGET_LAYERS}")
        endif()
        target_link_libraries(${target} PUBLIC tarvenor_platform_base ${below})
        zusnmp_use_precompiled_headers(${target} PLAIN)
    else()
        target_link_libraries(${target} PUBLIC tarvenor_platform ${below})
        zusnmp_use_precompiled_headers(${target})
        zusnmp_add_forms(${target} ${root})
        set(ZUSNMP_WIDGET_LAYERS ${ZUSNMP_WIDGET_LAYERS} ${name} PARENT_SCOPE)
    endif()
    set(ZUSNMP_LAYERS ${ZUSNMP_LAYERS} ${name} PARENT_SCOPE)
endfunction()

# Fails the configuration when a target reaches a library of widgets through what it links, so that the layers
# without windows stay without them whatever is added below them.
function(zusnmp_refuse_widgets target)
    set(pending ${target})
    set(seen "")
    while(pending)
        list(POP_FRONT pending current)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" current "${current}")
        if(current IN_LIST seen OR NOT TARGET ${current})
            continue()
        endif()
        list(APPEND seen ${current})
        if(current MATCHES "^Qt6::(Widgets|PrintSupport|OpenGLWidgets|SvgWidgets)$")
            message(FATAL_ERROR "${target}, which holds no window, links ${current}")
        endif()
        get_target_property(links ${current} INTERFACE_LINK_LIBRARIES)
        get_target_property(type ${current} TYPE)
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(own ${current} LINK_LIBRARIES)
            list(APPEND links ${own})
        endif()
        list(FILTER links EXCLUDE REGEX "-NOTFOUND$")
        list(APPEND pending ${links})
    endwhile()
endfunction()
