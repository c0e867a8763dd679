# For the packages' checks (script mode): appends to list `out` Doc/<page> for
# each author's page of PAGES ("a.md|b.md") that the sources' DOCS folder holds.
function(hw_shipped_pages out)
  string(REPLACE "|" ";" pages "${PAGES}")
  set(list ${${out}})
  foreach(page IN LISTS pages)
    if(EXISTS ${DOCS}/${page})
      list(APPEND list Doc/${page})
    endif()
  endforeach()
  set(${out} ${list} PARENT_SCOPE)
endfunction()
