/*
 * Builds a variant's path by adding an underscore and the language to the file name, while the
 * folder stays the same.
 */
#include "foundation/resource_paths.h"

#include "foundation/values/format.h"

std::string CFactory::MakeLocalizePath(std::string_view a_oBasePath, std::string_view a_oLanguage) {
    const std::string oName = CAccessExtension::ExGetFileName(a_oBasePath, false);
    return CAccessExtension::ExGetReplaceFileNamePath(a_oBasePath,
                                                      CFunc::Format("{0}_{1}", oName, a_oLanguage));
}
