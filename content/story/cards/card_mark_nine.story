@Card 44011

- bg=lamp_room music=CAPER shake sound=Crash: The bang was a small one, by local standards. I found Teo black to the hairline, beside the Mark Nine. | 按本地标准，这一声炸得不算大。我找到泰奥时，他一直黑到发际线，站在第九型旁边。
teo laugh: Good news! I've ruled out toast. | 好消息！我排除了烤面包这个用途。
teo: It was a stair sweeper. Then it was a beckoner. Since then it's been a mangle, a doorbell and briefly a hat. | 它当过扫楼梯机，又当过召唤器。后来还当过轧干机、门铃，以及一小会儿帽子。
teo evade: Odile says if it isn't for something by Friday, it goes for scrap. | 奥黛尔说，星期五之前它再派不上用场，就拆了卖废铁。
-: The Mark Nine stood on its three odd legs, ticking as it cooled. Its mirror drooped. | 第九型用三条不一样长的腿站着，一边冷却一边嗒嗒响。它的镜子耷拉着。
teo sad: It tries so hard, that's the thing. Whatever you ask, it has a go. It's just never what anyone wanted. | 问题是它真的很努力。叫它干什么它都肯试。只是从来不是人家想要的。
*: Are we still talking about the machine? | 我们说的还是机器吗？
  teo wry: Of course. I've only got two legs. | 当然。我只有两条腿。
*: What does it do when you leave it alone? | 你不管它的时候，它做什么？
  teo surprise: I don't know. I've never left it alone. | 不知道。我从没不管它过。
- music=HEARTH: We sat down on the floor and, for once, asked nothing of it. After a while it gave a click and walked to the window. | 我们坐到地板上，头一回什么也不要求它。过了一会儿，它咔哒一声，走到了窗边。
-: It tilted its mirror, caught the last of the sun, and sent it down the stairwell. Then it shuffled, to keep it there. | 它偏过镜子，接住最后一缕阳光，送进楼梯井。然后挪了挪脚，好让光一直留在那儿。
teo ?: That's only the heat, bending the bracket. It's a fault. Where's it going? | 那只是支架受热变形了。是故障。光照到哪儿去了？
- fade bg=stacks: We followed it down. It ended in the darkest corner of the stacks, on the desk, where Odile was working without her candle. | 我们跟着光下了楼。它落在藏品库最暗的角落，那张书桌上。奥黛尔正在那儿写字，没点蜡烛。
odile: It has done this every afternoon for a week. I assumed that it was deliberate, and have been meaning to thank you. | 一个星期了，每天下午都这样。我以为是特意设计的，一直想向你道谢。
teo surprise sweat: Yes. That's, yes. Months of calculation. | 是的。那个，对。算了好几个月呢。
odile smile: Then I withdraw Friday. | 那么，星期五的事我收回。
teo smile: It was doing it the whole time, {0}. In between being useful. | 它一直都在这么做，{0}。就在忙着“有用”的空当里。
