# Hazel asks for flour, and the tutorial goes on at the mill.
LoadNpc nid=203004 nname=hazel pin_id=300005 &
BlinkMove nname=main pin_id=300002 fd=7 &
CameraFocus pin_id=300002 time=600
NpcMove nname=hazel pin_id=300004 fd=2
AVGConversation convid=280010
ObjFadeOut NpcName=hazel ftime=500
