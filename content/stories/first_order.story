# The tutorial plays this when the first order has gone out.
LoadNpc nid=203004 nname=hazel pin_id=300005 &
BlinkMove nname=main pin_id=300002 fd=4 &
CameraFocus pin_id=300002 time=600
NpcMove nname=hazel pin_id=300004 fd=2
Bubbles tag=hazel icon=201051 vis=true &
TimeDelay dt=1100
Bubbles vis=false &
AVGConversation convid=301020
ObjFadeOut NpcName=hazel ftime=500
