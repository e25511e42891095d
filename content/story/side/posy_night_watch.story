@NightWatch 52 keeper=posy

- bg=mending_room music=HEARTH: I reported for the night watch and found that the mending room had been pitched. | 我去守夜，发现缝补间里扎起了营。
posy off: In here, duck! Under the blue one! Wipe your feet, that's somebody's heirloom! | 这儿呢，小鸭子！蓝色那条底下！蹭蹭脚，那可是人家的传家宝！
- pic=cha_2_NightWatch: Six quilts, a clothes horse and a lantern. In the middle sat Posy, threading a needle with light. | 六床被子，一个晾衣架，一盏提灯。波茜坐在正中，正把一缕光穿进针眼。
posy: Glimmer thread. It comes off things like fluff, and I spin it. You can only see it to sew after dark. | 微光线。东西上会像起毛一样掉下来，我就纺成线。天黑了才看得见，才好下针。
-: In her lap lay a cloth donkey, so worn that its glimmer was leaking out at the neck. | 她膝上躺着一只布驴子，旧得连微光都从脖子那儿往外漏。
posy: Sixty years on shelf four. If he goes dark, some old man won't know why he likes the smell of toast. | 在第四架上待了六十年。他要是灭了，就有个老头儿再也想不起自己为什么爱闻烤面包味。
- sound=Wind: The wind leaned on the shutters. The needle stopped until it had finished. | 风压在百叶窗上。针停住了，直到风过去才又动起来。
me: Posy, is the tent for the thread? | 波茜，这帐篷是为了线才搭的吗？
posy pic=off evade sweat: Course it is. Mostly. It's a very big dark, this house, and I'm five foot two. | 当然啦。主要是。这房子的黑太大了，我才一米五七。
posy sad: Gran used to talk, see, all the while we sewed. Any old rubbish. I never noticed it was night till she stopped. | 从前做针线，奶奶总在旁边说个不停，什么废话都说。她不说了，我才发现原来有夜晚这回事。
* posy+15: Talk. Any old rubbish. | 说点什么。什么废话都行。
  -: I gave her all eleven jobs, in order. By the pickle factory she was snorting. By the wax museum she had forgotten the wind. | 我把十一份工作挨个讲了一遍。讲到腌菜厂，她笑得直喷气。讲到蜡像馆，她已经忘了风。
* posy+5: Turn the lantern up. | 把提灯拧亮些。
  posy smile: Now I can't see the thread. No, leave it a minute. I can see you. | 这下我看不见线啦。别，先这么亮一会儿。我看得见你。
- music=GLIMMER sound=Chime: Toward four she bit off the thread. The donkey filled slowly with gold, from the feet up. | 快四点时，她咬断了线。小驴从脚开始，慢慢盈满了金色。
-: For a moment the whole tent smelled of toast. | 有那么一瞬，整个帐篷里都是烤面包的香味。
posy smile: There. Somebody's just woken up happy and can't think why. | 好啦。这会儿有个人刚醒，心里高兴，却想不出是为什么。
me: Shall I take the quilts down? | 要把被子收了吗？
posy sleepy reward=9110: Leave it. It's a two-man tent now. I'd only have to alter it back. | 留着吧。现在是双人帐篷了。收了还得再改回去。
